/*
 * Implements a project's settings, its file list and its categories, and passes the side-file
 * steps to an optional ProjectSideFiles. Each file entry is keyed by the absolute path got by
 * running its stored path back through AbsolutePath, so duplicates are caught however the path is
 * spelled. Changes are told through notify, which stays silent while applying_ is set. Every
 * message to the user goes through the UserInterface held in ui_.
 */
#include "project/cProject.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "base/Paths.h"
#include "project/ProjectPaths.h"
#include "project/ProjectSideFiles.h"

namespace {

// Error numbers shown in the "Error trying to add a file" box.
constexpr int kFileNotFound = 53;
constexpr int kFileAccessError = 75;
constexpr int kKeyAlreadyUsed = 457;

QString copyOfferText(const QString& rootText) {
  return QStringList{QStringLiteral("The file you are adding is out of the project root folder and it could be "
                                    "inaccessible when moving the project to a different location."),
                     QString(), QStringLiteral("The project root folder is:"), rootText, QString(),
                     QStringLiteral("Would you like to copy the file there?")}
      .join(QStringLiteral("\r\n"));
}

}  // namespace

cProject::cProject(UserInterface& ui) : ui_(&ui) {}

void cProject::setFilename(const QString& value) {
  // The folder is updated before setSetting, so a listener told of the settings change already
  // sees the new folder.
  projectFolder_ = paths::normalize(paths::folderOf(value));
  setSetting(filename_, value);
}

QString cProject::confFileName() const {
  if (filename_.isEmpty()) return {};
  // Drops the last three characters: "/p/a.xyz" becomes "/p/a.#conf".
  return filename_.left(filename_.size() - 3) + QStringLiteral("#conf");
}

QString cProject::cacheFileName() const {
  if (filename_.isEmpty()) return {};
  // The name is relative, so it is resolved against the project folder; "/p/a.b.x" gives the base
  // name "a.b" and the file "a.b.cache" there.
  return AbsolutePath(QFileInfo(paths::fileName(filename_)).completeBaseName() + QStringLiteral(".cache"));
}

QString cProject::makePathRelative(const QString& sFileName) const {
  return projectpaths::makeRelative(projectFolder(), sFileName);
}

QString cProject::AbsolutePath(const QString& path) const { return projectpaths::absolute(projectFolder(), path); }

bool cProject::FileExist(const QString& sFile) const {
  // Both sides as absolute paths, so "src/a.prg", "src\a.prg", "..\p\src\a.prg"
  // and the absolute path name the same entry; letters count. Entries are
  // keyed by their absolute path, so this is a hash lookup: loading a big
  // project stays linear.
  return files_.containsKey(AbsolutePath(sFile));
}

bool cProject::reportIfListed(const QString& key) const {
  if (!files_.containsKey(key)) return false;
  showAlreadyListed();
  return true;
}

void cProject::showAlreadyListed() const {
  ui_->message(QStringLiteral("This file is already in the project!"), MsgIcon::Warning, MsgButtons::Ok);
}

bool cProject::appendEntry(const QString& key, const QString& entry) {
  // A false from add is reported as a key already in use (457).
  if (files_.add(key, entry)) {
    notify(ProjectPart::Files);
    return true;
  }
  showAddFileError(kKeyAlreadyUsed, QStringLiteral("This key is already associated with an element of this collection"));
  return false;
}

void cProject::showError(const QString& text) const { ui_->message(text, MsgIcon::Critical, MsgButtons::Ok); }

void cProject::showAddFileError(int number, const QString& description) const {
  // The lines are joined with "\r\n", as in copyOfferText.
  showError(QStringLiteral("Error trying to add a file\r\nNumber: %1\r\nDescription: %2").arg(number).arg(description));
}

bool cProject::copyIntoProjectFolder(const QString& file, QString* copy) {
  const QString name = paths::fileName(file);
  *copy = projectFolder() + '/' + name;
  const QFileInfo target(*copy);
  // isSymLink also catches a dangling link, which exists() reports as missing, so a link of that
  // name blocks the copy as well.
  if (target.exists() || target.isSymLink()) {
    showError(QStringLiteral("There is another file called '") + name +
              QStringLiteral("' in the project root folder. Please, delete this file before adding the new one"));
    return false;
  }
  if (!QFileInfo(file).isFile()) {
    showAddFileError(kFileNotFound, QStringLiteral("File not found"));
    return false;
  }
  QFile source(file);
  // QFile::copy never replaces an existing file.
  if (!source.copy(*copy)) {
    showAddFileError(kFileAccessError, source.errorString());
    return false;
  }
  return true;
}

bool cProject::AddFile(const QString& file, bool askForNonLocalFiles) {
  QString entry = makePathRelative(file);
  // Duplicates are refused before any question is asked, and the key is built from the stored form
  // so that different spellings of one file match.
  if (reportIfListed(AbsolutePath(entry))) return false;
  if (projectpaths::isStoredAbsolute(entry) && askForNonLocalFiles) {
    const MsgResult answer =
        ui_->message(copyOfferText(projectFolder() + '/'), MsgIcon::Question, MsgButtons::YesNoCancel);
    // Cancel adds nothing, No keeps the absolute entry, and Yes adds the copy instead, stored
    // relative to the project folder.
    if (answer == MsgResult::Cancel) return false;
    if (answer == MsgResult::Yes) {
      QString copy;
      if (!copyIntoProjectFolder(file, &copy)) return false;
      entry = makePathRelative(copy);
    }
  }
  return appendEntry(AbsolutePath(entry), entry);
}

bool cProject::RemoveFile(const QString& sFileName) {
  // The path is made relative and then absolute again to form the key; a file that is absent and
  // one that is not removed get the same message.
  if (FileExist(makePathRelative(sFileName)) &&
      files_.removeKey(AbsolutePath(makePathRelative(sFileName)))) {
    notify(ProjectPart::Files);
    return true;
  }
  ui_->message(QStringLiteral("This file cannot be deleted from the project"), MsgIcon::None, MsgButtons::Ok);
  return false;
}

void cProject::ClearFiles() {
  files_.clear();
  notify(ProjectPart::Files);
}

bool cProject::AddCategory(const QString& sCatName, const QString& sExtensions) {
  if (!categories_.add(sCatName, cCatViewFolder(sCatName, sExtensions))) return false;
  notify(ProjectPart::Files);
  return true;
}

void cProject::ClearCategories() {
  categories_.clear();
  notify(ProjectPart::Files);
}

void cProject::notify(ProjectPart part) const {
  // Nothing is told while applying_ is set or when no listener has been set.
  if (listener_ && !applying_) listener_(part);
}

void cProject::SaveIdeStatus() {
  // Without side files each of these steps does nothing.
  if (sideFiles_) sideFiles_->saveIdeStatus(*this);
}

void cProject::LoadIdeStatus() {
  if (sideFiles_) sideFiles_->loadIdeStatus(*this);
}

void cProject::dumpCache() {
  if (sideFiles_) sideFiles_->dumpCache(*this);
}

void cProject::loadCache() {
  if (sideFiles_) sideFiles_->loadCache(*this);
}
