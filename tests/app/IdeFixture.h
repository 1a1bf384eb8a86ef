#pragma once

#include <memory>

#include "WorkspaceFixture.h"
#include "app/ProjectWindows.h"
#include "app/frmMain.h"
#include "project/ui/frmNew.h"

// A loaded main window on a temporary program folder, with a scripted user.
class IdeFixture : public WorkspaceFixture {
 protected:
  void SetUp() override {
    loadLanguage();
    // No background compiler beside other features' tests (LiveCheckWiringTest turns it on).
    app.settings.checkAsYouType = checkAsYouType;
    window = std::make_unique<frmMain>(app);
    window->load({});
    workspace_ = &window->workspace();
    // Modal project dialogs answer nothing unless a test runs them.
    window->projectWindows().setPropertiesDialogRunner([](Frm_project&) {});
    window->projectWindows().setAddFileDialogRunner([](frmNew&) {});
    window->show();
  }
  void TearDown() override {
    window->workspace().setShuttingDown(true);
    window.reset();
  }

  bool checkAsYouType = false;
  std::unique_ptr<frmMain> window;
};
