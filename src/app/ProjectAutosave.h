#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

#include "editor/FileOnDisk.h"

class FileChangeWatcher;
class ProjectModel;
class UserInterface;
class cProject;

// Keeps the open project's files (the project file and its settings file)
// on disk and watched. A change to the project is written a moment later by
// the project's own save (atomic, both files). A change another program
// makes to either file reloads the project when it holds no unsaved change,
// and is asked about when it does; no save, this one or any other, writes
// over an outside change without asking.
class ProjectAutosave : public QObject {
  Q_OBJECT
 public:
  static constexpr int kDelayMs = 1500;

  // `reload` reads the open project's files again (the panels follow).
  ProjectAutosave(ProjectModel& model, UserInterface& ui, std::function<void()> reload,
                  QObject* parent = nullptr);
  ~ProjectAutosave() override;

  // A change to the open project that is not on disk yet.
  bool hasUnsavedChanges() const { return unsaved_; }
  // Writes the pending changes now.
  void saveNow();

 private:
  void follow(cProject* project);
  void changed();
  void rememberFiles();
  // Before every save: true when the files are as last read or written
  // here, or the user chooses to overwrite another program's version.
  bool mayOverwrite();
  bool changedOnDisk();
  void onFileChanged();
  bool askReloadOverChanges();

  ProjectModel& model_;
  UserInterface& ui_;
  std::function<void()> reload_;
  FileChangeWatcher* watcher_;
  QTimer delay_;
  FileOnDisk projectFile_;
  FileOnDisk settingsFile_;
  bool unsaved_ = false;
  // A failed or refused write: it is not tried again behind the user's back.
  bool stopped_ = false;
  bool asking_ = false;
};
