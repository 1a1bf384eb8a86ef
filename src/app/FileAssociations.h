#pragma once

#include <QString>
#include <QStringList>

// Whether the desktop opens the program's file types with Corvane (".dcb"
// with the Fenix interpreter), and the changes to that. Extensions are given
// with or without their leading dot. The desktop's implementation lives
// elsewhere; this default knows of no association and changes nothing, for
// tests and for desktops without one.
class FileAssociations {
 public:
  virtual ~FileAssociations() = default;

  // True when `extension` is associated as its type (".prg" as Fenix.Source,
  // ".map" as Fenix.ImageFile, ".cvp" as Corvane.Project, ".dcb" as Fenix.Bin).
  virtual bool isRegistered(const QString& extension) const {
    Q_UNUSED(extension);
    return false;
  }
  // Associates each extension as its type. ".dcb" opens with the interpreter
  // of the Fenix folder written in Config.ini.
  virtual void registerTypes(const QStringList& extensions) { Q_UNUSED(extensions); }
  // Removes each extension's association.
  virtual void removeTypes(const QStringList& extensions) { Q_UNUSED(extensions); }
};
