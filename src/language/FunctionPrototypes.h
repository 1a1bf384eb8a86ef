#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The prototypes of the built-in functions, from Help/functions.lan: one
// section per function, "QOfPrototipes" prototypes in the keys "Prototipe",
// "Prototipe2", ... Read once and shared by every document.
class FunctionPrototypes {
 public:
  // A missing or unreadable file gives no prototypes.
  static FunctionPrototypes load(const QString& path);
  static FunctionPrototypes fromBytes(const QByteArray& bytes);

  // The prototypes of a function, named without regard to case; none when
  // the file has no such section or its count is not a number. Empty
  // prototype texts are left out: a tip cannot show them.
  QStringList of(const QString& name) const { return byLowerName_.value(name.toLower()); }

 private:
  QHash<QString, QStringList> byLowerName_;
};
