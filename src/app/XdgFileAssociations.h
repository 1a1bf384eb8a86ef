#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "app/FileAssociations.h"

// One of the four file types the program associates.
struct FenixFileType {
  const char* extension;    // ".prg"
  const char* typeName;     // "Fenix.Source"
  const char* mimeType;     // "text/x-fenix-source"
  const char* description;  // "Fenix source file"
  const char* genericIcon;  // the desktop icon used for the type
  bool byInterpreter;       // opened by the Fenix interpreter, not the IDE
};

// The four types: .prg, .map, .cvp, .dcb. `extension` may lack its dot and
// is compared without regard to case; nothing for any other extension.
std::optional<FenixFileType> fenixFileType(const QString& extension);

// File associations the freedesktop way, in the user's own folders only:
// a shared-mime-info package per type in $XDG_DATA_HOME/mime/packages, a
// desktop entry in $XDG_DATA_HOME/applications (one for the IDE, one for the
// interpreter) and the default application in $XDG_CONFIG_HOME/mimeapps.list.
// A default another program had is recorded and given back on removal; a
// default that is not ours is never touched. After a change the desktop's
// databases are updated when their tools are installed.
class XdgFileAssociations : public FileAssociations {
 public:
  // `program`: the IDE's executable. `interpreter`: the Fenix interpreter's
  // path, or an empty text when there is none (asked when .dcb is registered).
  XdgFileAssociations(QString program, std::function<QString()> interpreter);

  bool isRegistered(const QString& extension) const override;
  void registerTypes(const QStringList& extensions) override;
  void removeTypes(const QStringList& extensions) override;

  static QString ideDesktopId() { return QStringLiteral("corvane-open.desktop"); }
  static QString interpreterDesktopId() { return QStringLiteral("corvane-fxi.desktop"); }

 private:
  bool registerType(const FenixFileType& type);
  void removeType(const FenixFileType& type);
  // Deletes a desktop entry of ours that no default points to any more.
  void dropUnusedEntry(const QString& desktopId);
  void notifyDesktop() const;

  QString program_;
  std::function<QString()> interpreter_;
};

// The Exec value that starts `program` with one file, quoted for a desktop entry.
QString desktopExec(const QString& program);
