/*
 * Saves the open project shortly after it changes and watches its project and settings files for
 * outside changes. Model signals mark the project unsaved and restart a single-shot timer whose
 * timeout calls saveNow. FileOnDisk records of both files are taken after each load or successful
 * save. Through the project's save guard, the watcher and the question dialogs, those records
 * decide whether a write may overwrite the files and whether an outside change reloads the
 * project. A failed or refused save sets stopped_, which stops the timer from restarting until
 * another project is followed.
 */
#include "app/ProjectAutosave.h"

#include <QScopedValueRollback>

#include "base/FileReading.h"
#include "base/UserInterface.h"
#include "editor/FileChangeWatcher.h"
#include "project/ProjectModel.h"

namespace {

// Indexes of the choose() buttons, in the order the buttons are passed.
enum OverwriteAnswer { kOverwrite, kKeepTheirs };
enum ReloadAnswer { kReload, kKeepMine };

void rememberFile(FileOnDisk& disk, const QString& path) {
  QByteArray bytes;
  // An unreadable file is remembered as empty bytes.
  if (!readWholeFile(path, &bytes)) bytes.clear();
  disk.remember(path, bytes);
}

}  // namespace

ProjectAutosave::ProjectAutosave(ProjectModel& model, UserInterface& ui, std::function<void()> reload,
                                 QObject* parent)
    : QObject(parent), model_(model), ui_(ui), reload_(std::move(reload)), watcher_(new FileChangeWatcher(this)) {
  // Restarting a single-shot timer on each change means a burst of changes is written once, 1500
  // ms after the last one.
  delay_.setSingleShot(true);
  delay_.setInterval(kDelayMs);
  connect(&delay_, &QTimer::timeout, this, &ProjectAutosave::saveNow);
  connect(&model_, &ProjectModel::projectChanged, this, &ProjectAutosave::follow);
  for (auto signal : {&ProjectModel::filesChanged, &ProjectModel::settingsChanged, &ProjectModel::trackersChanged})
    connect(&model_, signal, this, &ProjectAutosave::changed);
  connect(watcher_, &FileChangeWatcher::fileMayHaveChanged, this, &ProjectAutosave::onFileChanged);
  // Picks up a project that was already open before this object existed.
  follow(model_.CurrentProject());
}

ProjectAutosave::~ProjectAutosave() {
  // The guard's lambda captures this object, so it is cleared before the object goes away.
  if (cProject* project = model_.CurrentProject()) project->setSaveGuard({});
}

void ProjectAutosave::follow(cProject* project) {
  // A newly followed project starts with nothing pending and saving allowed again.
  delay_.stop();
  unsaved_ = false;
  stopped_ = false;
  if (!project) {
    projectFile_ = FileOnDisk();
    settingsFile_ = FileOnDisk();
    watcher_->setFiles({});
    return;
  }
  // Every save of the project asks mayOverwrite first, whoever starts it.
  project->setSaveGuard([this] { return mayOverwrite(); });
  rememberFiles();
  watcher_->setFiles({project->filename(), project->confFileName()});
}

void ProjectAutosave::rememberFiles() {
  const cProject* project = model_.CurrentProject();
  rememberFile(projectFile_, project->filename());
  rememberFile(settingsFile_, project->confFileName());
}

void ProjectAutosave::changed() {
  unsaved_ = true;
  // While stopped the change is kept as unsaved, but no save is scheduled.
  if (!stopped_) delay_.start();
}

void ProjectAutosave::saveNow() {
  delay_.stop();
  cProject* project = model_.CurrentProject();
  if (!project || !unsaved_) return;
  // The save tells the user why it failed; the changes stay in memory.
  if (!project->Save()) {
    stopped_ = true;
    return;
  }
  unsaved_ = false;
  // Taken after our own write, so the watcher does not report it as an outside change.
  rememberFiles();
}

bool ProjectAutosave::changedOnDisk() {
  return projectFile_.check(FileOnDisk::Look::Thorough) == FileOnDisk::State::Changed ||
         settingsFile_.check(FileOnDisk::Look::Thorough) == FileOnDisk::State::Changed;
}

bool ProjectAutosave::mayOverwrite() {
  const cProject* project = model_.CurrentProject();
  // No project, or files still as remembered, lets the save go ahead without a question.
  if (!project || !changedOnDisk()) return true;
  const QString text = project->filename() +
                       QStringLiteral("\r\n\r\nThe project's files have been changed by another program since they "
                                      "were opened or last saved here.\r\n\r\nOverwrite them with your version?");
  // While the question is open, onFileChanged ignores watcher signals.
  const QScopedValueRollback<bool> asking(asking_, true);
  const bool overwrite = ui_.choose(text, {QStringLiteral("Overwrite"), QStringLiteral("Cancel")}, kKeepTheirs,
                                    MsgIcon::Warning, QStringLiteral("Save project")) == kOverwrite;
  if (!overwrite) stopped_ = true;
  return overwrite;
}

void ProjectAutosave::onFileChanged() {
  // Returns early on a signal that arrives while a question is open or that finds the files as
  // remembered.
  if (asking_ || !model_.CurrentProject() || !changedOnDisk()) return;
  if (unsaved_) {
    const QScopedValueRollback<bool> asking(asking_, true);
    if (!askReloadOverChanges()) {
      // The user keeps this version: it is written over theirs now.
      rememberFiles();
      saveNow();
      return;
    }
  }
  // Reached with no unsaved change, or when the user chose to reload.
  reload_();
}

bool ProjectAutosave::askReloadOverChanges() {
  const QString text =
      model_.CurrentProject()->filename() +
      QStringLiteral("\r\n\r\nThe project's files have been changed by another program, and your changes to the "
                     "project are not saved.\r\n\r\nReload it and lose your changes, or keep your version?");
  return ui_.choose(text, {QStringLiteral("Reload"), QStringLiteral("Keep my version")}, kKeepMine,
                    MsgIcon::Question, QStringLiteral("Project changed")) == kReload;
}
