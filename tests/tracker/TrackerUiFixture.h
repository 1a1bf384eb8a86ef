/*
 * Gives each panel test an open project in a `ProjectModel`, a `frmTodoList` panel over it, and a
 * `ScriptedUserInterface` for message boxes. Every dialog the panel opens goes through the dialog
 * runner, which counts it and hands it to the test's `script`. The add helpers notify the project
 * after each change so the panel refills before the next assertion. The menu helpers build a fresh
 * context menu for each use and find entries by object name.
 */
#pragma once

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include "project/ProjectModel.h"
#include "support/ScriptedUserInterface.h"
#include "tracker/OleDate.h"
#include "tracker/ui/TrackerItemModel.h"
#include "tracker/ui/frmTodoList.h"

// An open project with a panel over it, whose dialogs run a script.
class TrackerUiTest : public ::testing::Test {
 public:
  TrackerUiTest() {
    auto project = std::make_unique<cProject>(ui);
    // The project is set before the panel is built, so the panel starts over an open project.
    model.setProject(std::move(project));
    panel = std::make_unique<frmTodoList>(model, ui);
    panel->resize(1100, 520);
    // A dialog is counted even when no script is set; with no script it is left as it is.
    panel->setDialogRunner([this](QDialog& dialog) {
      ++dialogsRun;
      if (script) script(dialog);
    });
  }

  // Dereferences the current project, so call it only while one is open.
  cProject& project() { return *model.CurrentProject(); }

  cTracker& addTracker(const QString& name) {
    cTracker& tracker = project().colTrackers.AddWithDefaults(name);
    project().noteTrackersChanged();
    return tracker;
  }

  cTrackerItem& addItem(cTracker& tracker, const QString& summary, int priority = 1, int completed = 0,
                        int createdDaysAgo = 0) {
    cTrackerItem item;
    item.setSummary(summary);
    item.setPriority(priority);
    item.setCompleted(completed);
    // The creation date uses the real current date at midnight, so panel tests depend on the day
    // they run.
    item.setDateCreated(oledate::fromDate(QDate::currentDate().addDays(-createdDaysAgo)));
    // Returns the stored item, so tests can change it afterwards, though such changes then need
    // another `noteTrackersChanged`.
    cTrackerItem& stored = tracker.AddIndirect(item);
    project().noteTrackersChanged();
    return stored;
  }

  // The summaries of the table's rows, top to bottom.
  QStringList shownSummaries() const {
    QStringList summaries;
    // Reads column number 3 of each model row.
    for (int row = 0; row < panel->model().rowCount(); ++row) summaries << panel->model().rowAt(row).text(3);
    return summaries;
  }

  // Looks up an entry by object name; tests rely on the null result to prove an entry is absent.
  QAction* menuEntry(QMenu& menu, const QString& key) { return menu.findChild<QAction*>(key); }

  void chooseMenuEntry(const QString& key) {
    std::unique_ptr<QMenu> menu = panel->contextMenu();
    QAction* entry = menuEntry(*menu, key);
    // Fails the test at once if the entry is missing; the menu stays alive while the entry runs.
    ASSERT_NE(entry, nullptr) << key.toStdString();
    panel->runMenuEntry(*entry);
  }

  // `ui` and `model` are declared before `panel`, so the panel, which holds both, is destroyed
  // first.
  ScriptedUserInterface ui;
  ProjectModel model;
  std::unique_ptr<frmTodoList> panel;
  std::function<void(QDialog&)> script;
  int dialogsRun = 0;
};
