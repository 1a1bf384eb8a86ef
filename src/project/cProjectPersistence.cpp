// Saving and loading a project: the project file and the keys of the
// settings file that the project itself owns.
#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>

#include "base/AtomicFile.h"
#include "base/FileReading.h"
#include "base/cInifile.h"
#include "project/CaseBlindLookup.h"
#include "project/ProjectFileFormat.h"
#include "project/ProjectPaths.h"
#include "project/cProject.h"

namespace {

const QString kCompilation = QStringLiteral("COMPILATION");
const QString kOther = QStringLiteral("OTHER");

QString rejectionReason(ProjectFileStatus status) {
  switch (status) {
    case ProjectFileStatus::UnrecognizedFormat: return QStringLiteral("Unrecognized file format!");
    case ProjectFileStatus::IncompatibleVersion: return QStringLiteral("Incompatible CVP version!");
    case ProjectFileStatus::Damaged: break;
    case ProjectFileStatus::Ok: break;
  }
  return QStringLiteral("The project file is damaged and cannot be read!");
}

}  // namespace

void cProject::showFileError(const QString& reason) const {
  showError(filename_ + QStringLiteral("\r\n\r\n") + reason);
}

void cProject::SaveProjectConf() {
  const QString path = confFileName();
  if (path.isEmpty()) return;
  cInifile compilation(path, kCompilation);
  compilation.write(QStringLiteral("usespecificfenix"), useOtherFenix_ ? QStringLiteral("YES") : QStringLiteral("NO"));
  compilation.write(QStringLiteral("fenixpath"), fenixDir_);
  compilation.write(QStringLiteral("parameters"), compilerArguments_);
  cInifile(path, kOther).write(QStringLiteral("defaultdev"), devcol.defaultDev());
}

void cProject::LoadProjectConf() {
  const QString path = confFileName();
  if (path.isEmpty()) return;
  const cInifile compilation(path, kCompilation);
  useOtherFenix_ = compilation.read(QStringLiteral("usespecificfenix"), QStringLiteral("NO")) == QStringLiteral("YES");
  fenixDir_ = compilation.read(QStringLiteral("fenixpath"));
  compilerArguments_ = compilation.read(QStringLiteral("parameters"));
  notify(ProjectPart::Settings);
}

QString cProject::readDefaultDeveloper() const {
  return cInifile(confFileName(), kOther).read(QStringLiteral("defaultdev"));
}

bool cProject::WriteProjectFile() {
  if (filename_.isEmpty()) return true;
  QString error;
  if (writeFileAtomically(filename_, writeProjectFile(*this), &error)) return true;
  showFileError(QStringLiteral("The project could not be saved: ") + error);
  return false;
}

bool cProject::Save() {
  if (saveGuard_ && !saveGuard_()) return false;
  SaveProjectConf();
  const bool written = WriteProjectFile();
  SaveIdeStatus();
  return written;
}

bool cProject::LoadProject() {
  if (filename_.isEmpty()) return false;
  QByteArray bytes;
  QString error;
  if (QFileInfo(filename_).isDir() || !readWholeFile(filename_, &bytes, &error)) {
    showFileError(QStringLiteral("The project file cannot be opened: ") +
                  (error.isEmpty() ? QStringLiteral("it is a folder") : error));
    return false;
  }
  ProjectFileRead read = readProjectFile(bytes);
  if (read.status != ProjectFileStatus::Ok) {
    showFileError(rejectionReason(read.status));
    return false;
  }
  {
    const QScopedValueRollback<bool> applying(applying_, true);
    apply(read.data);
  }
  for (ProjectPart part : {ProjectPart::Settings, ProjectPart::Files, ProjectPart::Trackers}) notify(part);
  return true;
}

// The entry a stored path keeps when it names a file. Relative entries stay
// as written ('..' included, '\' separators) so the project can move and go
// back to Windows; absolute ones are stored as AddFile stores them. A path
// written on Windows whose letter case differs from the disk's takes the
// disk's names, when exactly one file matches.
std::optional<QString> cProject::entryOnDisk(const QString& stored, projectpaths::CaseBlindLookup& lookup) const {
  const QString absolute = AbsolutePath(stored);
  // A name with a NUL in it names no file.
  if (absolute.contains(QChar(0))) return std::nullopt;
  // Folders and missing files do not count; a name in other letter case
  // counts when exactly one file matches.
  const QStringList files = lookup.filesNamed(absolute);
  if (files.size() != 1) return std::nullopt;
  const QString& file = files.first();
  if (projectpaths::isStoredAbsolute(stored)) return makePathRelative(file);
  if (file == absolute) return QString(stored).replace('/', '\\');
  return QDir(projectFolder()).relativeFilePath(file).replace('/', '\\');
}

namespace {

constexpr qsizetype kMostNamesListed = 10;

// "a, b, c" or, for a long list, its start and an ellipsis.
QString someNames(const QStringList& names) {
  QStringList shown = names.mid(0, kMostNamesListed);
  if (names.size() > kMostNamesListed) shown << QStringLiteral("…");
  return shown.join(QStringLiteral(", "));
}

}  // namespace

// One message for all the entries that are gone and one for the entries
// listed twice, however many there are.
void cProject::applyFiles(const QStringList& storedPaths, projectpaths::CaseBlindLookup& lookup) {
  ClearFiles();
  QStringList missing;
  bool listedTwice = false;
  for (const QString& stored : storedPaths) {
    const std::optional<QString> entry = entryOnDisk(stored, lookup);
    if (!entry) {
      missing << stored;
      continue;
    }
    const QString key = AbsolutePath(*entry);
    if (files_.containsKey(key))
      listedTwice = true;
    else
      appendEntry(key, *entry);
  }
  if (missing.size() == 1)
    showError(QStringLiteral("Impossible to find ") + missing.first() +
              QStringLiteral(". The file will be removed from the project."));
  else if (missing.size() > 1)
    showError(QStringLiteral("%1 files listed in the project no longer exist: %2, They will be removed from the project.")
                  .arg(missing.size())
                  .arg(someNames(missing)));
  if (listedTwice) showAlreadyListed();
}

void cProject::apply(ProjectFileData& data) {
  projectName_ = data.projectName;
  compilationDir_ = data.compilationDir;
  mainSource_ = data.mainSource;
  // Folders are listed once for the whole load.
  projectpaths::CaseBlindLookup lookup(projectFolder());
  // A main program named in other letter case, as on Windows, takes the disk's names.
  if (!mainSource_.isEmpty() && !QFileInfo(AbsolutePath(mainSource_)).isFile())
    mainSource_ = entryOnDisk(mainSource_, lookup).value_or(mainSource_);
  ClearCategories();
  // A name listed twice keeps its first place.
  for (const ProjectFileData::Category& category : data.categories) AddCategory(category.name, category.extensions);
  applyFiles(data.files, lookup);
  devcol.Clear();
  for (const ProjectFileData::Developer& developer : data.developers)
    devcol.Add(developer.name, developer.realName, developer.mail);
  devcol.setDefaultDev(readDefaultDeveloper());
  colTrackers.Clear();
  for (const cTracker& tracker : data.trackers) colTrackers.AddIndirect(tracker);
}
