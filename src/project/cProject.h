#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "base/KeyedCollection.h"
#include "base/UserInterface.h"
#include "project/cCatViewFolder.h"
#include "tracker/cDeveloperCollection.h"
#include "tracker/cTrackerCollection.h"

class ProjectSideFiles;
namespace projectpaths {
class CaseBlindLookup;
}
struct ProjectFileData;

// What an operation on a project changed, for whoever shows it.
enum class ProjectPart {
  Files,     // the file list or the browser's categories
  Settings,  // names, paths, compiler settings, the main source
  Trackers,  // the trackers and the developers
};

// One project: its settings, its files, the categories of the project
// browser, its developers and trackers, and the files that store them. The
// project talks to the user only through the UserInterface it is given,
// which must outlive it.
class cProject {
 public:
  explicit cProject(UserInterface& ui);
  cProject(const cProject&) = delete;
  cProject& operator=(const cProject&) = delete;

  // Told after every operation that changed the project (one call per
  // part for a whole load); ProjectModel turns these into signals.
  using ChangeListener = std::function<void(ProjectPart)>;
  void setChangeListener(ChangeListener listener) { listener_ = std::move(listener); }
  // The trackers and developers are edited in place (colTrackers, devcol):
  // whoever edits them says so here.
  void noteTrackersChanged() { notify(ProjectPart::Trackers); }
  // Asked before every save; a false answer (another program changed the
  // files and the user keeps its version) leaves the files as they are.
  using SaveGuard = std::function<bool()>;
  void setSaveGuard(SaveGuard guard) { saveGuard_ = std::move(guard); }

  const QString& projectName() const { return projectName_; }
  void setProjectName(const QString& value) { setSetting(projectName_, value); }
  // Absolute path of the project file.
  const QString& filename() const { return filename_; }
  void setFilename(const QString& value);
  const QString& compilationDir() const { return compilationDir_; }
  void setCompilationDir(const QString& value) { setSetting(compilationDir_, value); }
  const QString& mainSource() const { return mainSource_; }
  void setMainSource(const QString& value) { setSetting(mainSource_, value); }
  const QString& fenixDir() const { return fenixDir_; }
  void setFenixDir(const QString& value) { setSetting(fenixDir_, value); }
  bool useOtherFenix() const { return useOtherFenix_; }
  void setUseOtherFenix(bool value) { setSetting(useOtherFenix_, value); }
  const QString& compilerArguments() const { return compilerArguments_; }
  void setCompilerArguments(const QString& value) { setSetting(compilerArguments_, value); }

  // The folder that holds the project file.
  const QString& projectFolder() const { return projectFolder_; }
  // The project settings file: the project file's name with "#conf" in
  // place of its last three characters.
  QString confFileName() const;
  // The symbol cache: the project file's base name with ".cache", in the
  // project folder.
  QString cacheFileName() const;

  // Project paths in the order they were added, each keyed by its absolute path.
  const KeyedCollection<QString>& Files() const { return files_; }
  const KeyedCollection<cCatViewFolder>& Categories() const { return categories_; }
  KeyedCollection<cCatViewFolder>& Categories() { return categories_; }

  cDeveloperCollection devcol;
  cTrackerCollection colTrackers;

  // Path rules (see ProjectPaths.h), against this project's folder.
  QString makePathRelative(const QString& sFileName) const;
  QString AbsolutePath(const QString& path) const;

  // Adds a file given by its absolute path. With `askForNonLocalFiles` a
  // file outside the project folder brings the offer to copy it there.
  // Every refusal and failure is told to the user; true when added.
  bool AddFile(const QString& file, bool askForNonLocalFiles);
  // Removes the file given by its absolute path; tells the user when it is
  // not in the project.
  bool RemoveFile(const QString& sFileName);
  // Whether the file (absolute or project path) is in the project.
  bool FileExist(const QString& sFile) const;
  void ClearFiles();

  // False when a category of that name (letter case ignored) exists.
  bool AddCategory(const QString& sCatName, const QString& sExtensions);
  void ClearCategories();

  // Writes the settings file ("COMPILATION", "OTHER"), the project file and
  // the IDE status. Each file is replaced whole or not at all. A project
  // file that cannot be written is told to the user; false then, and also
  // when the save guard says no.
  bool Save();
  // Reads the project file (and the default developer of the settings
  // file). A file that cannot be opened, is not a project file, has another
  // version or is damaged is told to the user and leaves the project as it
  // was; false then. Listed files that no longer exist are told and dropped.
  bool LoadProject();
  // Reads the "COMPILATION" keys of the settings file.
  void LoadProjectConf();

  // The side files the rest of the IDE keeps (none by default).
  void setSideFiles(ProjectSideFiles* sideFiles) { sideFiles_ = sideFiles; }
  void SaveIdeStatus();
  void LoadIdeStatus();
  void dumpCache();
  void loadCache();

  UserInterface& ui() const { return *ui_; }

 private:
  template <typename T>
  void setSetting(T& field, const T& value) {
    if (field == value) return;
    field = value;
    notify(ProjectPart::Settings);
  }
  void notify(ProjectPart part) const;
  void SaveProjectConf();
  bool WriteProjectFile();
  void apply(ProjectFileData& data);
  void applyFiles(const QStringList& storedPaths, projectpaths::CaseBlindLookup& lookup);
  std::optional<QString> entryOnDisk(const QString& stored, projectpaths::CaseBlindLookup& lookup) const;
  // `key` is the entry's absolute path (AbsolutePath), the files' key.
  bool reportIfListed(const QString& key) const;
  void showAlreadyListed() const;
  bool appendEntry(const QString& key, const QString& entry);
  QString readDefaultDeveloper() const;
  void showError(const QString& text) const;
  void showFileError(const QString& reason) const;
  void showAddFileError(int number, const QString& description) const;
  bool copyIntoProjectFolder(const QString& file, QString* copy);

  UserInterface* ui_;
  ProjectSideFiles* sideFiles_ = nullptr;
  ChangeListener listener_;
  SaveGuard saveGuard_;
  // While a whole file is applied, single changes are not told.
  bool applying_ = false;
  QString projectName_;
  QString filename_;
  // The folder of filename_, normalised: every entry's absolute path starts
  // from it, so it is kept rather than worked out per entry.
  QString projectFolder_;
  QString compilationDir_;
  QString mainSource_;
  QString fenixDir_;
  bool useOtherFenix_ = false;
  QString compilerArguments_;
  KeyedCollection<QString> files_{Qt::CaseSensitive};
  KeyedCollection<cCatViewFolder> categories_;
};
