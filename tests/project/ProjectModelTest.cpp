/*
 * Checks which signals ProjectModel emits when its project is changed, loaded, replaced or taken
 * away. The model owns the current project, which setProject hands in and takeProject hands back.
 * It forwards that project's changes as four signals. ModelSignals records each signal with a
 * QSignalSpy, so a test can compare all four counts at once.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "ProjectTestSupport.h"
#include "project/ProjectModel.h"

namespace {

// Counts every signal of a model, by name.
struct ModelSignals {
  explicit ModelSignals(ProjectModel& model)
      : project(&model, &ProjectModel::projectChanged),
        files(&model, &ProjectModel::filesChanged),
        settings(&model, &ProjectModel::settingsChanged),
        trackers(&model, &ProjectModel::trackersChanged) {}
  // Counts come in the fixed order project, files, settings, trackers, which every expectation
  // below follows.
  QList<int> counts() const { return {int(project.count()), int(files.count()), int(settings.count()), int(trackers.count())}; }
  QSignalSpy project, files, settings, trackers;
};

class ProjectModelTest : public ::testing::Test {
 protected:
  cProject& open() {
    auto fresh = std::make_unique<cProject>(folder.ui);
    fresh->setFilename(folder.projectFile());
    // Ownership moves to the model; the returned reference stays valid until the project is taken
    // or replaced.
    model.setProject(std::move(fresh));
    return *model.CurrentProject();
  }
  ProjectFolder folder;
  ProjectModel model;
};

TEST_F(ProjectModelTest, TheOperationsThatChangeAProjectAreSeen) {
  cProject& project = open();
  ModelSignals seen(model);
  folder.touch("a.prg");
  // Each step, and the counts (project, files, settings, trackers) after it.
  const struct {
    const char* step;
    std::function<void()> run;
    QList<int> counts;
  } steps[] = {
      {"add a file", [&] { project.AddFile(folder.path("a.prg"), false); }, {0, 1, 0, 0}},
      {"add it again (refused)", [&] { project.AddFile(folder.path("a.prg"), false); }, {0, 1, 0, 0}},
      {"remove it", [&] { project.RemoveFile(folder.path("a.prg")); }, {0, 2, 0, 0}},
      {"remove a file not in it", [&] { project.RemoveFile(folder.path("b.prg")); }, {0, 2, 0, 0}},
      {"add a category", [&] { project.AddCategory("Maps", "*.map"); }, {0, 3, 0, 0}},
      {"set the main source", [&] { project.setMainSource("a.prg"); }, {0, 3, 1, 0}},
      {"set it to the same", [&] { project.setMainSource("a.prg"); }, {0, 3, 1, 0}},
      {"switch the compiler", [&] { project.setUseOtherFenix(true); }, {0, 3, 2, 0}},
      {"edit the trackers", [&] { project.noteTrackersChanged(); }, {0, 3, 2, 1}},
  };
  // Counts are cumulative: refused or no-op steps leave them as they were, and adding a category
  // counts as a file change.
  for (const auto& step : steps) {
    step.run();
    EXPECT_EQ(seen.counts(), step.counts) << step.step;
  }
}

TEST_F(ProjectModelTest, ALoadIsToldOncePerPartNotOncePerFile) {
  for (const char* name : {"a.prg", "b.prg", "c.prg"}) folder.touch(name);
  cProject& project = open();
  for (const char* name : {"a.prg", "b.prg", "c.prg"}) project.AddFile(folder.path(name), false);
  ASSERT_TRUE(project.Save());
  ModelSignals seen(model);
  ASSERT_TRUE(project.LoadProject());
  // Loading three files emits filesChanged once, plus one settings and one trackers signal, and no
  // projectChanged, since the same project stays open.
  EXPECT_EQ(seen.counts(), QList<int>({0, 1, 1, 1}));
  EXPECT_EQ(project.Files().count(), 3);
}

TEST_F(ProjectModelTest, OpeningAndClosingAreToldAndAClosedProjectIsNoLongerWatched) {
  ModelSignals seen(model);
  cProject& first = open();
  ASSERT_EQ(seen.project.count(), 1);
  // projectChanged carries the newly current project as its argument.
  EXPECT_EQ(seen.project.at(0).at(0).value<cProject*>(), &first);

  std::unique_ptr<cProject> closed = model.takeProject();
  EXPECT_EQ(model.CurrentProject(), nullptr);
  ASSERT_EQ(seen.project.count(), 2);
  EXPECT_EQ(seen.project.at(1).at(0).value<cProject*>(), nullptr);
  // A taken project is no longer connected to the model, so its changes emit nothing.
  closed->setMainSource("x.prg");
  EXPECT_EQ(seen.settings.count(), 0);
  EXPECT_EQ(model.takeProject(), nullptr);  // nothing open: nothing told
  EXPECT_EQ(seen.project.count(), 2);
}

}  // namespace
