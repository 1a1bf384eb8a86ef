/*
 * Tests how the main window opens map images: by dropped files, by extension, by OpenMap, or as
 * new untitled maps. It also checks how the active map drives the properties sheet, the zoom and
 * transparency commands and their shortcut keys. Each test works on the fixture's window and
 * scripted ui. The ui records what was shown, and ui.shown() and ui.messages() being empty prove
 * that no dialog appeared. An unreadable map must give one error naming the reason and must leave
 * the document list empty.
 */
#include <QAction>
#include <QMdiArea>
#include <QToolBar>
#include <QTest>
#include <QUrl>

#include "app/ApplicationStartup.h"
#include "app/DockingHost.h"
#include "app/MainToolbars.h"
#include "map/MapFiles.h"
#include "map/SampleMaps.h"
#include "map/ui/frmMap.h"
#include "props/ui/frmProperties.h"
#include "support/Screenshot.h"
#include "IdeFixture.h"

namespace {

class MapDocumentsTest : public IdeFixture {
 protected:
  // Finds the properties panel by its key and casts it. qobject_cast gives null when the content
  // is not a frmProperties, so callers assert on it before use.
  frmProperties* sheet() const {
    return qobject_cast<frmProperties*>(window->docking().panelContent(QStringLiteral("fProperties")));
  }
  // Writes the sample map bytes under the given name and returns the full path, which tests
  // compare with the map's filename.
  QString writeSprite(const QString& name = QStringLiteral("sprite.map")) { return writeFile(name, spriteMapFile()); }
};

TEST_F(MapDocumentsTest, StartUpBuildsTheColourTables) {
  // Uses a fresh AppContext on the same scripted ui, so the tables are built by this startup
  // alone.
  AppContext fresh(ui);
  ApplicationStartup startup(fresh, {});
  startup.buildColourTables();
  ASSERT_NE(fresh.colourTables, nullptr);
  // Checks one fixed input and output of the conversion, enough to show the tables were filled.
  EXPECT_EQ(fresh.colourTables->from565(0xF800), 0x7C00);
}

TEST_F(MapDocumentsTest, AMapOpensByItsExtensionAndFillsTheProperties) {
  const QString path = writeSprite();
  window->resize(900, 600);
  workspace().openDroppedFiles({QUrl::fromLocalFile(path)});
  frmMap* map = workspace().activeMap();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(captions(), QStringList{"sprite.map"});
  EXPECT_EQ(map->filename(), path);
  // A newly opened map starts at sizeIndex 1, and the zoom test steps it up and down from there.
  EXPECT_FLOAT_EQ(map->sizeIndex(), 1);
  EXPECT_FALSE(map->transparent());
  ASSERT_NE(sheet(), nullptr);
  // Seven entries are published for a map. UntitledMapsAreCountedApart expects the same count.
  EXPECT_EQ(sheet()->properties().Count(), 7);
  EXPECT_EQ(sheet()->properties().item("File")->Value().toString(), path);
  EXPECT_TRUE(ui.shown().isEmpty());

  // Opened again: the same window comes to the front.
  open(writeFile("a.prg", "x"));
  // Opening an already open path must activate the existing frmMap rather than add a document.
  // That is why the count stays at two: the map and a.prg.
  workspace().OpenByExtension(path);
  EXPECT_EQ(workspace().activeMap(), map);
  EXPECT_EQ(workspace().documents().size(), 2);
  window->showPanel(QStringLiteral("fProperties"));
  // Zooms in for the picture. processEvents lets pending layout and painting run so the grab shows
  // them.
  map->ZoomMap(3);
  QApplication::processEvents();
  keepScreenshot(window->grab().toImage(), "main-window-map.png");
}

TEST_F(MapDocumentsTest, AMapThatCannotBeReadSaysWhyAndOpensNothing) {
  MapFile cut;
  cut.width = 4;
  cut.height = 4;
  // Ten pixel bytes are fewer than a 4 by 4 map needs, so the serialized file ends early and must
  // read as truncated.
  cut.pixels = QByteArray(10, '\1');
  // Each case pairs the file's bytes with the reason the error text must end with, after the path
  // and ": ".
  const struct {
    const char* file;
    QByteArray bytes;
    const char* reason;
  } cases[] = {{"cut.map", gzipped(cut.bytes()), "fichero truncado"},
               {"other.map", gzipped("MAP\x1a\x0d\x0a"), "no es un fichero de tipo compatible"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // Cleared for each case so the one-message assertion counts only this file's report.
    ui.clear();
    const QString path = writeFile(c.file, c.bytes);
    workspace().OpenMap(path);
    ASSERT_EQ(ui.shown().size(), 1);
    EXPECT_EQ(ui.shown()[0].text, path + ": " + c.reason);
    EXPECT_EQ(ui.shown()[0].title, "Error");
    EXPECT_EQ(ui.shown()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(workspace().documents().isEmpty());
  }
  ui.clear();
  workspace().OpenMap(folder.file("work/missing.map"));
  // A path that does not exist gives its own short message, without the path prefix.
  EXPECT_EQ(ui.messages(), QStringList{"El archivo no existe"});
}

TEST_F(MapDocumentsTest, UntitledMapsAreCountedApart) {
  // Untitled maps have their own counter. The sprite.map opened between them takes no number, so
  // the second new map is Map 2.
  window->runCommand("mnuFileNewMap");
  workspace().OpenMap(writeSprite());
  window->runCommand("mnuFileNewMap");
  EXPECT_EQ(captions(), (QStringList{"Map 1", "sprite.map", "Map 2"}));
  // An untitled map has nothing to publish.
  EXPECT_EQ(sheet()->properties().Count(), 7);
  // documents()[1] is sprite.map, in caption order. The sheet still belongs to it after Map 2
  // became active.
  EXPECT_EQ(sheet()->properties().item("Name")->CallingObject(), workspace().documents()[1]);
}

TEST_F(MapDocumentsTest, MapCommandsActOnlyOnTheActiveMap) {
  workspace().OpenMap(writeSprite());
  frmMap* map = workspace().activeMap();
  ASSERT_NE(map, nullptr);
  // The shortcut action is found by object name. Its enabled state shows whether the map keys are
  // live.
  auto* zoomInKeys = window->findChild<QAction*>("shortcut_mZoomIn");
  ASSERT_NE(zoomInKeys, nullptr);
  EXPECT_TRUE(zoomInKeys->isEnabled());
  window->activateWindow();
  // Key clicks only reach window shortcuts once the window is active, so the test waits for that
  // first.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  window->runCommand("mZoomIn");
  EXPECT_FLOAT_EQ(map->sizeIndex(), 2);
  QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_FLOAT_EQ(map->sizeIndex(), 1);
  // Ctrl+= and Ctrl++ both zoom in, taking sizeIndex from 1 to 3.
  QTest::keyClick(window.get(), Qt::Key_Equal, Qt::ControlModifier);
  QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_FLOAT_EQ(map->sizeIndex(), 3);
  // The map toolbar's buttons run the same commands.
  QToolBar* mapBar = window->toolbars().toolbar("tbrMap");
  ASSERT_NE(mapBar, nullptr);
  // TransOpaque toggles, so a second trigger makes the map opaque again.
  mapBar->findChild<QAction*>("TransOpaque")->trigger();
  EXPECT_TRUE(map->transparent());
  mapBar->findChild<QAction*>("TransOpaque")->trigger();
  EXPECT_FALSE(map->transparent());
  mapBar->findChild<QAction*>("ZoomOut")->trigger();
  EXPECT_FLOAT_EQ(map->sizeIndex(), 2);
  // Leaves sizeIndex at 3, so the later check proves that the source document blocked every zoom
  // command.
  window->runCommand("mZoomIn");

  // With a source document active they do nothing, and the keys are the editor's.
  frmDoc* doc = open(writeFile("a.prg", "x"));
  ASSERT_EQ(workspace().activeSource(), doc);
  EXPECT_FALSE(zoomInKeys->isEnabled());
  // All three map commands run while a source is active. The map must keep sizeIndex 3 and stay
  // opaque.
  for (const char* key : {"mZoomIn", "mZoomOut", "mTransOpaque"}) window->runCommand(key);
  // Ctrl+Minus now goes to the editor instead of the map.
  QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_FLOAT_EQ(map->sizeIndex(), 3);
  EXPECT_FALSE(map->transparent());
  EXPECT_TRUE(ui.shown().isEmpty());
}

}  // namespace
