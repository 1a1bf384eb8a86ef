#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include "IdeFixture.h"
#include "app/CommandKeys.h"
#include "app/MainMenu.h"
#include "app/ApplicationStartup.h"
#include "app/PluginHost.h"
#include "support/Screenshot.h"

namespace {

// A main window whose program folder holds the example plug-in, plus one
// library that the start-up refused.
class PluginMenu : public IdeFixture {
 protected:
  void SetUp() override {
    folder.copyShipped({QStringLiteral("Plugins/Example.so")});
    QFile::copy(folder.file("Plugins/Example.so"), folder.file("Plugins/Refused.so"));
    app.refusedPlugins = QStringList{"Refused.so"};
    IdeFixture::SetUp();
  }
  QMenu* pluginsMenu() { return window->menu().submenu(QString::fromLatin1(cmd::mnuPlugins)); }
  QList<QAction*> pluginItems() { return pluginsMenu()->actions(); }
  // The window with its Plugins menu drawn open below the menu bar.
  QImage windowWithOpenPluginsMenu() {
    QImage picture = window->grab().toImage();
    const QRect title = window->menuBar()->actionGeometry(pluginsMenu()->menuAction());
    QPainter painter(&picture);
    painter.drawImage(window->menuBar()->mapTo(window.get(), title.bottomLeft()), pluginsMenu()->grab().toImage());
    return picture;
  }
};

}  // namespace

TEST_F(PluginMenu, ExamplePluginAppearsAndRunsThroughTheDispatch) {
  ASSERT_EQ(pluginItems().size(), 1);
  QAction* item = pluginItems().first();
  EXPECT_EQ(item->text(), "&Example Plug-in");
  EXPECT_EQ(item->objectName(), "Example.clsPluginInterface");
  keepScreenshot(windowWithOpenPluginsMenu(), "plugins-menu.png");

  // With no document open, the plug-in opens a new source through the window's operations.
  item->trigger();
  EXPECT_EQ(workspace().documents().size(), 1);
  EXPECT_EQ(ui.messages(), QStringList{"The example plug-in opened a new source document."});

  // With a saved document active it reports that document's path.
  const QString path = writeFile("game.prg", "program game;\nbegin\nend\n");
  ASSERT_TRUE(open(path));
  window->runCommand("example.clsplugininterface");
  EXPECT_EQ(ui.messages().last(), "The active document is " + path + ".");
}

// Start-up registration and the menu together: a library refused at
// registration is reported and never offered, the rest still is.
TEST(PluginStartup, LibraryRefusedAtRegistrationGetsNoMenuItem) {
  TempProgramFolder folder;
  folder.copyLanguageFiles();
  folder.copyShipped({QStringLiteral("Plugins/Example.so")});
  ASSERT_TRUE(QFile::copy(PLUGIN_FIXTURE_DIR "/NoRegistration.so", folder.file("Plugins/NoRegistration.so")));
  ScriptedUserInterface ui;
  AppContext app(ui);
  ApplicationStartup startup(app, {});
  ASSERT_TRUE(startup.loadLanguageDefinition());

  startup.registerPlugins();
  startup.loadMainWindow();
  std::unique_ptr<frmMain> window = startup.takeMainWindow();

  EXPECT_EQ(ui.messages(), QStringList{"Not A Valid ActiveX Component"});
  QStringList captions;
  for (QAction* item : window->menu().submenu(QString::fromLatin1(cmd::mnuPlugins))->actions()) captions << item->text();
  EXPECT_EQ(captions, QStringList{"&Example Plug-in"});
  window->workspace().setShuttingDown(true);
}
