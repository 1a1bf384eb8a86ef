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
std::optional<QString> cProject::entryOnDisk(const QString& stored) const {
  const QString absolute = AbsolutePath(stored);
  // A name with a NUL in it names no file.
  if (absolute.contains(QChar(0))) return std::nullopt;
  QString file = absolute;
  // A plain lookup: folders and missing files do not count.
  if (!QFileInfo(file).isFile()) {
    const QStringList matches = projectpaths::filesIgnoringCase(projectFolder(), absolute);
    if (matches.size() != 1) return std::nullopt;
    file = matches.first();
  }
  if (projectpaths::isStoredAbsolute(stored)) return makePathRelative(file);
  if (file == absolute) return QString(stored).replace('/', '\\');
  return QDir(projectFolder()).relativeFilePath(file).replace('/', '\\');
}

void cProject::applyFiles(const QStringList& storedPaths) {
  ClearFiles();
  for (const QString& stored : storedPaths) {
    if (const std::optional<QString> entry = entryOnDisk(stored)) {
      const QString key = AbsolutePath(*entry);
      if (!reportIfListed(key)) appendEntry(key, *entry);
    } else {
      showError(QStringLiteral("Impossible to find ") + stored +
                QStringLiteral(". The file will be removed from the project."));
    }
  }
}

void cProject::apply(ProjectFileData& data) {
  projectName_ = data.projectName;
  compilationDir_ = data.compilationDir;
  mainSource_ = data.mainSource;
  // A main program named in other letter case, as on Windows, takes the disk's names.
  if (!mainSource_.isEmpty() && !QFileInfo(AbsolutePath(mainSource_)).isFile())
    mainSource_ = entryOnDisk(mainSource_).value_or(mainSource_);
  ClearCategories();
  // A name listed twice keeps its first place.
  for (const ProjectFileData::Category& category : data.categories) AddCategory(category.name, category.extensions);
  applyFiles(data.files);
  devcol.Clear();
  for (const ProjectFileData::Developer& developer : data.developers)
    devcol.Add(developer.name, developer.realName, developer.mail);
  devcol.setDefaultDev(readDefaultDeveloper());
  colTrackers.Clear();
  for (const cTracker& tracker : data.trackers) colTrackers.AddIndirect(tracker);
}
