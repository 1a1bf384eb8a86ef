/*
 * Tests how FPG collections and FNT fonts open in the main window, and how the properties panel,
 * the map toolbar, copy and Ctrl+click in source code act on them. The fixture adds lookups of the
 * properties panel and of the active document as a collection or a font. shownCode gives -1 when
 * no collection is active or it shows no graphic.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTest>
#include <QUrl>
#include <sys/stat.h>

#include "app/DockingHost.h"
#include "map/GraphicFiles.h"
#include "map/MapFiles.h"
#include "map/SampleCollections.h"
#include "map/ui/FontSheet.h"
#include "map/ui/MapZoom.h"
#include "map/ui/ProblemsBar.h"
#include "map/ui/frmFnt.h"
#include "map/ui/frmFpg.h"
#include "project/cProject.h"
#include "props/ui/frmProperties.h"
#include "support/Screenshot.h"
#include "IdeFixture.h"

namespace {

class GraphicsDocumentsTest : public IdeFixture {
 protected:
  frmProperties* sheet() const {
    return qobject_cast<frmProperties*>(window->docking().panelContent(QStringLiteral("fProperties")));
  }
  frmFpg* activeCollection() { return qobject_cast<frmFpg*>(workspace().activeDocument()); }
  frmFnt* activeFont() { return qobject_cast<frmFnt*>(workspace().activeDocument()); }
  int shownCode() {
    frmFpg* fpg = activeCollection();
    return fpg && fpg->shownGraphic() ? fpg->collection().graphics()[*fpg->shownGraphic()].code : -1;
  }
};

TEST_F(GraphicsDocumentsTest, CollectionsAndFontsOpenByTheirExtension) {
  const QString ships = writeFile("ships.fpg", sampleCollection());
  const QString sans = writeFile("Sans.FNT", sampleFont());
  window->resize(1000, 640);
  // One drop opens both files in the order given. The font opens last, so it is active and its
  // layout fills the property sheet.
  workspace().openDroppedFiles({QUrl::fromLocalFile(ships), QUrl::fromLocalFile(sans)});
  EXPECT_EQ(captions(), (QStringList{"ships.fpg", "Sans.FNT"}));
  ASSERT_NE(activeFont(), nullptr);
  EXPECT_EQ(sheet()->properties().item("Layout")->Value().toString(), "fnx");

  // From the recent files: the collection's window comes to the front and
  // fills the panel with its graphic.
  EXPECT_EQ(app.recent.entries(RECENTYPE::rtFile).mid(0, 2), (QStringList{sans, ships}));
  // The most recent entry comes first, so the second entry is ships.fpg. Choosing it brings the
  // open window forward instead of opening a third document.
  window->runCommand("mnuRecFile2");
  frmFpg* fpg = activeCollection();
  ASSERT_NE(fpg, nullptr);
  EXPECT_EQ(fpg->filename(), ships);
  EXPECT_EQ(workspace().documents().size(), 2);
  EXPECT_EQ(sheet()->properties().item("Description")->Value().toString(), "player ship");
  EXPECT_TRUE(ui.shown().isEmpty());
  // The panel is shown and events are processed so that the saved screenshot includes it.
  window->showPanel(QStringLiteral("fProperties"));
  QApplication::processEvents();
  keepScreenshot(window->grab().toImage(), "main-window-fpg.png");
}

TEST_F(GraphicsDocumentsTest, FileOpenOffersTheGraphicsFiles) {
  const QString ships = writeFile("ships.fpg", sampleCollection());
  ui.answerOpenFiles({ships});
  window->runCommand("mnuFileOpenMap");
  ASSERT_NE(activeCollection(), nullptr);
  EXPECT_TRUE(ui.shown().last().request.filter.startsWith("Graphics Files (*.map;*.fpg;*.fnt)"));
  // Chosen in the source dialog, a font still opens as a font.
  ui.answerOpenFiles({writeFile("sans.fnt", sampleFont())});
  window->runCommand("mnuFileOpenSource");
  EXPECT_NE(activeFont(), nullptr);
}

TEST_F(GraphicsDocumentsTest, AFileThatCannotBeShownSaysWhyAndOpensNothing) {
  FntFile deep;
  deep.depthByte = 32;
  const QString fifo = folder.file("work/pipe.fpg");
  QDir().mkpath(folder.file("work"));
  // mkfifo makes a named pipe, so the path exists but is not a regular file.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const struct {
    QString path;
    QString reason;
  } cases[] = {
      {writeFile("other.fpg", gzipped(MapFile{}.bytes())),
       "not an FPG collection (it starts with neither \"fpg\" nor \"f16\")"},
      {writeFile("deep.fnt", deep.bytes()), "a font of depth 32 is not supported (only 1, 8 and 16 bits)"},
      {fifo, "not a file"},
  };
  // Each failure shows one Error message in the form "path: reason" and leaves no document open.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    ui.clear();
    workspace().OpenByExtension(c.path);
    ASSERT_EQ(ui.shown().size(), 1);
    EXPECT_EQ(ui.shown()[0].text, c.path + ": " + c.reason);
    EXPECT_EQ(ui.shown()[0].title, "Error");
    EXPECT_TRUE(workspace().documents().isEmpty());
  }
}

TEST_F(GraphicsDocumentsTest, TheMapToolbarAndCopyActOnTheActiveCollection) {
  workspace().OpenByExtension(writeFile("ships.fpg", sampleCollection()));
  frmFpg* fpg = activeCollection();
  ASSERT_NE(fpg, nullptr);
  EXPECT_TRUE(window->findChild<QAction*>("shortcut_mZoomIn")->isEnabled());
  const float fitted = fpg->sizeIndex();
  window->runCommand("mZoomOut");
  // Each zoom step follows mapzoom::next, starting from the size fitted when the collection
  // opened.
  EXPECT_FLOAT_EQ(fpg->sizeIndex(), mapzoom::next(fitted, -1));
  window->runCommand("mZoomIn");
  EXPECT_FLOAT_EQ(fpg->sizeIndex(), mapzoom::next(mapzoom::next(fitted, -1), 1));
  const float zoom = fpg->sizeIndex();
  window->runCommand("mTransOpaque");
  EXPECT_TRUE(fpg->transparent());
  fpg->selectGraphic(10);
  QApplication::clipboard()->clear();
  window->runCommand("mnuEditCopy");
  // Copy acts on the selected graphic of the active collection; the clipboard is cleared first so
  // that the text is known to come from this copy.
  EXPECT_EQ(QApplication::clipboard()->text(), "100");

  workspace().OpenByExtension(writeFile("sans.fnt", sampleFont()));
  const int scale = activeFont()->sheet()->scale();
  window->runCommand("mZoomIn");
  // With a font active, zoom in raises its sheet scale by one and leaves the collection's zoom
  // where it was.
  EXPECT_EQ(activeFont()->sheet()->scale(), scale + 1);
  EXPECT_FLOAT_EQ(fpg->sizeIndex(), zoom);
}

// Ctrl+click on load_fpg("...") opens the collection, found from the
// program's folder as Fenix finds it, whatever the letter case.
TEST_F(GraphicsDocumentsTest, CtrlClickOnAGraphicsFileNameOpensIt) {
  writeFile("game/GFX/Ships.fpg", sampleCollection());
  writeFile("game/main.prg", "program game;\nbegin\nend\n");
  // The folder and file differ in case from the names in the source. The first name uses a
  // backslash and the second a "../" path.
  const QString level = writeFile("game/src/level.prg", "x = load_fpg(\"gfx\\ships.FPG\");\ny = load_fpg(\"../gfx/ships.fpg\");\n");
  frmDoc* doc = open(level);
  ASSERT_NE(doc, nullptr);
  // The click lands 2 and 4 pixels inside the character at (line, column), placed with Scintilla's
  // position-to-point messages.
  const auto ctrlClick = [&](int line, int column) {
    CodeEditor* editor = doc->Cs();
    const long position = editor->positionFromLineIndex(line, column);
    const QPoint at(static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, position)) + 2,
                    static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, position)) + 4);
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
    QApplication::processEvents();
  };
  // Alone, the source is its own program: its folder holds no gfx folder.
  ctrlClick(0, 18);
  EXPECT_EQ(workspace().documents().size(), 1);
  ctrlClick(1, 18);
  ASSERT_NE(activeCollection(), nullptr);
  EXPECT_EQ(activeCollection()->filename(), folder.file("work/game/GFX/Ships.fpg"));
  workspace().closeDocument(activeCollection());

  // In a project the names start from the main source's folder.
  ui.answerSaveFile(folder.file("work/game/game.cvp"));
  // The project file sits in game/ with main.prg as its main source, so names now resolve from
  // game/ and the first name is found.
  window->runCommand("mnuFileNewProject");
  app.project.CurrentProject()->setMainSource("main.prg");
  workspace().activate(doc);
  ctrlClick(0, 18);
  ASSERT_NE(activeCollection(), nullptr);
  EXPECT_EQ(activeCollection()->filename(), folder.file("work/game/GFX/Ships.fpg"));
  // A plain click, or a click beside the name, opens nothing.
  workspace().activate(doc);
  // A click without Ctrl, and a Ctrl+click at column 2 beside the name, both leave the source
  // active with two documents open.
  QTest::mouseClick(doc->Cs()->viewport(), Qt::LeftButton, {}, QPoint(30, 5));
  ctrlClick(0, 2);
  EXPECT_EQ(workspace().activeDocument(), doc);
  EXPECT_EQ(workspace().documents().size(), 2);
}

}  // namespace
