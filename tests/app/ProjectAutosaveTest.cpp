/*
 * Tests that project autosave writes each kind of project change to the project file soon after it
 * is made, and how it handles edits that another program makes to the same file. SetUp creates
 * work/game.cvp through the New Project command. The tests then read that file back with a
 * separate cProject to see what is on disk, and they imitate the other program the same way: a
 * second cProject loads the file, renames the project and saves it. Waits poll with waitUntil.
 * settle instead runs the event loop past the autosave delay, to show that no further prompt
 * comes.
 */
#include <QElapsedTimer>

#include "IdeFixture.h"
#include "app/ProjectAutosave.h"
#include "base/AtomicFile.h"
#include "support/SilentUserInterface.h"
#include "support/WaitUntil.h"

namespace {

class ProjectAutosaveTest : public IdeFixture {
 protected:
  void SetUp() override {
    IdeFixture::SetUp();
    path_ = folder.file("work/game.cvp");
    QDir().mkpath(folder.file("work"));
    // The save-dialog answer has to be queued before New Project runs, because the command asks
    // for the file name while it runs.
    ui.answerSaveFile(path_);
    window->runCommand("mnuFileNewProject");
    ASSERT_TRUE(open());
    // Clears what SetUp caused, so each test's checks of ui.shown() cover only that test's own
    // prompts.
    ui.clear();
  }
  cProject* open() const { return app.project.CurrentProject(); }
  // The project as another program reads it from disk now.
  std::unique_ptr<cProject> fromDisk() {
    // The reader reports through quiet_, so whatever it shows never lands in the ui that the tests
    // inspect.
    auto project = std::make_unique<cProject>(quiet_);
    project->setFilename(path_);
    // Gives nullptr when the file cannot be loaded, so onDiskNamed just keeps polling.
    if (!project->LoadProject()) return nullptr;
    project->LoadProjectConf();
    return project;
  }
  // Another program renames the project and saves it.
  void renameOutside(const QString& name) {
    std::unique_ptr<cProject> other = fromDisk();
    ASSERT_TRUE(other);
    other->setProjectName(name);
    ASSERT_TRUE(other->Save());
  }
  bool onDiskNamed(const QString& name) {
    return waitUntil([&] {
      std::unique_ptr<cProject> disk = fromDisk();
      return disk && disk->projectName() == name;
    });
  }
  // Processes events for kDelayMs plus 500 ms, long enough for any pending autosave timer to fire,
  // so later checks see its full effect.
  static void settle() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ProjectAutosave::kDelayMs + 500) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  // Keeps only the prompts of kind "choice", so messages shown along the way do not change the
  // counts.
  QStringList choiceTexts() const {
    QStringList texts;
    for (const auto& shown : ui.shown())
      if (shown.kind == "choice") texts << shown.text;
    return texts;
  }

  QString path_;
  SilentUserInterface quiet_;
};

TEST_F(ProjectAutosaveTest, EveryKindOfChangeReachesTheDiskWithinSeconds) {
  const QString source = writeFile("main.prg", "program p; begin end");
  ASSERT_TRUE(open()->AddFile(source, false));
  open()->setMainSource(QStringLiteral("main.prg"));
  cTrackerItem item;
  item.setSummary(QStringLiteral("Ship explodes twice"));
  open()->colTrackers.item(1)->AddIndirect(item);
  open()->noteTrackersChanged();
  // The rename comes last, so seeing the new name on disk shows that a save made after all of
  // these changes has landed.
  open()->setProjectName(QStringLiteral("Space game"));

  ASSERT_TRUE(onDiskNamed("Space game"));
  std::unique_ptr<cProject> disk = fromDisk();
  EXPECT_TRUE(disk->FileExist(source));
  EXPECT_EQ(disk->mainSource(), "main.prg");
  ASSERT_EQ(disk->colTrackers.item(1)->Count(), 1);
  EXPECT_EQ(disk->colTrackers.item(1)->item(1)->Summary(), "Ship explodes twice");
  EXPECT_FALSE(window->projectAutosave().hasUnsavedChanges());
  EXPECT_TRUE(ui.shown().isEmpty());
}

TEST_F(ProjectAutosaveTest, AnOutsideChangeReloadsAProjectWithoutUnsavedChanges) {
  renameOutside("Theirs");
  ASSERT_TRUE(waitUntil([&] { return open() && open()->projectName() == "Theirs"; }));
  EXPECT_TRUE(ui.shown().isEmpty());
  // Its own later changes are saved as usual.
  open()->setProjectName(QStringLiteral("Mine after theirs"));
  EXPECT_TRUE(onDiskNamed("Mine after theirs"));
}

TEST_F(ProjectAutosaveTest, AnOutsideChangeOverUnsavedChangesIsAskedAbout) {
  // The enum gives each answer its choice index: 0 reloads the disk version and 1 keeps the open
  // one.
  enum { kReload, kKeepMine };
  const struct {
    const char* what;
    int answer;
    const char* openAfter;
    const char* onDiskAfter;
  } cases[] = {
      {"reload", kReload, "Theirs 1", "Theirs 1"},
      {"keep mine", kKeepMine, "Mine 2", "Mine 2"},
  };
  // The round number makes every name unique, so a wait in round 2 cannot be met by a name left
  // over from round 1.
  int round = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ++round;
    ui.clear();
    ui.answerChoice(c.answer);
    // The change is not written yet when the other program writes.
    open()->setProjectName(QStringLiteral("Mine %1").arg(round));
    renameOutside(QStringLiteral("Theirs %1").arg(round));
    ASSERT_TRUE(waitUntil([&] { return !choiceTexts().isEmpty(); }));
    // The prompt text starts with the project path and a blank line, then the explanation.
    EXPECT_TRUE(choiceTexts().first().startsWith(path_ + "\r\n\r\nThe project's files have been changed by another "
                                                  "program, and your changes"));
    EXPECT_TRUE(waitUntil([&] { return open() && open()->projectName() == c.openAfter; }));
    // With "keep mine" the open version is written over the other program's change, so the disk
    // ends up with "Mine 2".
    EXPECT_TRUE(onDiskNamed(c.onDiskAfter));
    settle();
    // After the delay there is still exactly one prompt, so the app's own resolving write does not
    // raise a second question.
    EXPECT_EQ(choiceTexts().size(), 1);
  }
}

// A save the watcher has not caught up with yet (the close of the project
// right after another program wrote) still asks first.
TEST_F(ProjectAutosaveTest, NoSaveOverwritesAnOutsideChangeUnasked) {
  renameOutside("Theirs");
  // The rename is made before the watcher reports the outside write, so CloseProject's save is the
  // first to meet it.
  open()->setProjectName(QStringLiteral("Mine"));
  // The answers are taken in order: first the overwrite question, then the question about the
  // unsaved project.
  ui.answerChoice(1);  // Cancel the overwrite; then keep the project open
  ui.answerChoice(0);
  EXPECT_FALSE(window->workspace().CloseProject());
  ASSERT_GE(choiceTexts().size(), 1);
  EXPECT_TRUE(choiceTexts().first().endsWith("Overwrite them with your version?"));
  EXPECT_EQ(fromDisk()->projectName(), "Theirs");
  ASSERT_TRUE(open());
  EXPECT_EQ(open()->projectName(), "Mine");
}

}  // namespace
