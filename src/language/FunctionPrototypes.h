#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The built-in functions of Help/functions.lan: one section per function,
// "QOfPrototipes" prototypes in the keys "Prototipe", "Prototipe2", ... The
// file is read in one pass, for the function names and the prototypes alike.
class FunctionPrototypes {
 public:
  // A missing or unreadable file gives no functions.
  static FunctionPrototypes load(const QString& path);
  static FunctionPrototypes fromBytes(const QByteArray& bytes);

  // The section names in file order, as the settings store enumerates them:
  // the built-in part of the completion's function names.
  const QStringList& names() const { return names_; }
  // The prototypes of a function, named without regard to case; none when
  // the file has no such section or its count is not a number. Empty
  // prototype texts are left out: a tip cannot show them.
  QStringList of(const QString& name) const { return byLowerName_.value(name.toLower()); }

 private:
  QStringList names_;
  QHash<QString, QStringList> byLowerName_;
};
