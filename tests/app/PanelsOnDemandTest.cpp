/*
 * Tests that dock panels start without their content widget and get it when first shown or first
 * asked for. Contents are found by object name, so a null findChild before showPanel proves the
 * widget was not built yet. Text sent to the errors panel before it is shown must still be there
 * in the widget that later fills the dock.
 */
#include <QDockWidget>

#include "app/DockingHost.h"
#include "app/IdeToolchainHost.h"
#include "IdeFixture.h"
#include "toolchain/ui/OutputPanel.h"
#include "tracker/ui/frmTodoList.h"

namespace {

class PanelsOnDemandTest : public IdeFixture {};

TEST_F(PanelsOnDemandTest, PanelsHiddenAtStartAreBuiltWhenFirstShown) {
  // The front tabs are built as the window shows.
  EXPECT_EQ(window->docking().panel("fOutput")->widget()->objectName(), "Frm_output");
  struct Case {
    const char* key;
    const char* content;
  };
  for (const Case& c : {Case{"fDebug", "Frm_debug"}, Case{"fErrors", "Frm_errors"},
                        Case{"fProperties", "frmProperties"}, Case{"fTodoList", "frmTodoList"}}) {
    SCOPED_TRACE(c.key);
    QDockWidget* dock = window->docking().panel(c.key);
    ASSERT_NE(dock, nullptr);
    // The toggle action already has its title, so the panel can be listed before its content
    // exists.
    EXPECT_FALSE(dock->toggleViewAction()->text().isEmpty());
    // No widget with the content's object name exists anywhere under the window yet.
    EXPECT_EQ(window->findChild<QWidget*>(c.content), nullptr);
    window->showPanel(c.key);
    ASSERT_EQ(dock->widget()->objectName(), c.content);
    EXPECT_TRUE(dock->widget()->isVisible());
  }
}

TEST_F(PanelsOnDemandTest, OutputWrittenBeforeItsPanelShowsIsThereWhenItDoes) {
  window->toolchain().errorsPanel()->showText("Division por cero");
  QDockWidget* dock = window->docking().panel("fErrors");
  // The dock still holds some other widget, though the errors panel has already taken the text.
  EXPECT_NE(dock->widget(), window->toolchain().errorsPanel());

  window->showPanel("fErrors");
  auto* panel = qobject_cast<OutputPanel*>(dock->widget());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel, window->toolchain().errorsPanel());
  EXPECT_EQ(panel->text(), "Division por cero");
  EXPECT_TRUE(panel->isVisible());
}

TEST_F(PanelsOnDemandTest, AContentAskedForBeforeShowingIsMadeOnce) {
  QWidget* asked = window->docking().panelContent("fTodoList");
  EXPECT_EQ(asked, window->todoListPanel());
  window->showPanel("fTodoList");
  EXPECT_EQ(window->docking().panel("fTodoList")->widget(), asked);
  // Asking first and showing later build only one frmTodoList.
  EXPECT_EQ(window->findChildren<frmTodoList*>().size(), 1);
}

}  // namespace
