/*
 * Drives the collection window frmFpg against a sample collection and a few files built in place,
 * checking what the grid, the large view, the property sheet, the problems bar and the command
 * line show. The fixture copies the shipped tile bitmap, writes ships.fpg and opens it in a window
 * tied to a property sheet, so each test starts with the first graphic shown and fitted. Grid
 * positions and shownGraphic are indexes into collection().graphics(), and the helpers turn them
 * into codes so they can be compared with known lists.
 */
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "map/ColourTables.h"
#include "map/GraphicFiles.h"
#include "map/MapFiles.h"
#include "map/SampleCollections.h"
#include "map/ui/FpgGraphicsModel.h"
#include "map/ui/MapViewport.h"
#include "map/ui/MapZoom.h"
#include "map/ui/ProblemsBar.h"
#include "map/ui/frmFpg.h"
#include "props/ui/frmProperties.h"
#include "support/Screenshot.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempProgramFolder.h"
#include "tools/CliRunner.h"

namespace {

class frmFpgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.copyShipped({"resources/backmaps.bmp"});
    folder.write("ships.fpg", sampleCollection());
    window.resize(900, 560);
    window.setFilename(folder.file("ships.fpg"));
    // Opening stops the test with the loader's own error text if it fails, since every later check
    // needs the collection.
    ASSERT_TRUE(window.open(folder.file("ships.fpg"))) << window.loadError().toStdString();
    window.show();
    // Waiting for exposure lets the viewport reach its real size before any fitted zoom is read
    // from it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  QList<int> gridCodes() const {
    QList<int> codes;
    // gridOrder gives indexes into graphics() in the order and under the filter the grid uses, and
    // each index is mapped to its code.
    for (std::size_t index : window.gridOrder()) codes << window.collection().graphics()[index].code;
    return codes;
  }
  // Dereferences the optional index, so call it only while a graphic is shown.
  int shownCode() const { return window.collection().graphics()[*window.shownGraphic()].code; }
  QString row(const char* key) const {
    const cProperty* property = sheet.properties().item(QString::fromLatin1(key));
    // A missing key gives "(none)", so a failed check names the absent row instead of
    // dereferencing null.
    return property ? property->Value().toString() : QStringLiteral("(none)");
  }

  TempProgramFolder folder;
  ScriptedUserInterface ui;
  // Members are built in declaration order: the sheet needs ui and the window needs the sheet, so
  // reordering these declarations would hand over unbuilt objects.
  frmProperties sheet{ui};
  frmFpg window{&sheet};
};

}  // namespace

TEST_F(frmFpgTest, OpensOnTheFirstGraphicWithItsPointsAndProperties) {
  EXPECT_EQ(gridCodes(), sampleCollectionCodes());
  ASSERT_TRUE(window.shownGraphic());
  EXPECT_EQ(shownCode(), 1);
  // Shown as large as fits, in whole steps.
  const QSize area = window.viewport()->viewport()->size();
  // For the 48 × 40 first graphic, fitting gives the whole-step zoom that fits the viewport, which
  // is above 1 at the fixture's 900 × 560 size, and the canvas is the graphic's size times that
  // zoom.
  const float fit = mapzoom::fitting(48, 40, area.width(), area.height());
  EXPECT_GT(fit, 1);
  EXPECT_FLOAT_EQ(window.sizeIndex(), fit);
  EXPECT_EQ(window.viewport()->canvasSize(), QSize(48, 40) * fit);
  // Points 0, 1 and 3 are set; 2 is not, and gets no mark.
  const std::vector<MapMarker>& marks = window.viewport()->markers();
  // Four points give three marks because the undefined point 2 is skipped, so marks[2] carries
  // number 3.
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_EQ(marks[1].number, 1);
  EXPECT_EQ(marks[1].at, QPoint(24, 2));
  EXPECT_EQ(marks[2].number, 3);
  EXPECT_FALSE(window.problemsBar()->isVisible());

  // The rows are read only after activated(), which fills the sheet for this window.
  window.activated();
  EXPECT_EQ(row("Collection"), folder.file("ships.fpg"));
  EXPECT_EQ(row("Code"), "1");
  EXPECT_EQ(row("Description"), "player ship");
  EXPECT_EQ(row("File name"), "ship.map");
  EXPECT_EQ(row("Size"), QString::fromUtf8("48 × 40"));
  EXPECT_EQ(row("Depth"), "16 bits");
  EXPECT_EQ(row("Control points"), "0: (24, 20)   1: (24, 2)   2: undefined   3: (24, 38)");
  // Pending events are processed first so that the grab shows a finished paint.
  QApplication::processEvents();
  keepScreenshot(window.grab().toImage(), "fpg-window.png");
  // Every row is read-only in this window, and a failure names the row by its key.
  for (const cProperty& property : sheet.properties()) EXPECT_FALSE(property.Editable()) << property.Key().toStdString();

  // Choosing another graphic in the grid shows it, fitted in turn, and
  // follows in the panel.
  window.selectGraphic(9);
  EXPECT_EQ(shownCode(), 5);
  EXPECT_FLOAT_EQ(window.sizeIndex(), mapzoom::fitting(96, 72, area.width(), area.height()));
  EXPECT_TRUE(window.viewport()->markers().empty());
  EXPECT_EQ(row("Description"), "boss cruiser");
  EXPECT_EQ(row("Control points"), "none");
  // Once the user zooms, the zoom stays from graphic to graphic.
  window.ZoomMap(-1);
  const float chosen = window.sizeIndex();
  window.selectGraphic(0);
  EXPECT_FLOAT_EQ(window.sizeIndex(), chosen);
  EXPECT_EQ(window.viewport()->canvasSize(), QSize(48, 40) * chosen);
}

TEST_F(frmFpgTest, TheFilterAndTheOrderNarrowAndSortTheGrid) {
  window.setOrder(frmFpg::Order::Code);
  // By code sorts ascending whatever the file order is.
  EXPECT_EQ(gridCodes(), (QList<int>{1, 2, 3, 5, 10, 11, 20, 21, 30, 40, 100}));
  EXPECT_EQ(window.findChild<QComboBox*>("cboOrder")->currentText(), "By code");
  window.setFilterText(QStringLiteral("TILE"));  // descriptions, any letter case
  EXPECT_EQ(gridCodes(), (QList<int>{20, 21}));
  EXPECT_EQ(shownCode(), 20);  // the shown graphic was filtered out: the first match shows
  // "1" matches any code, file name or description that contains it, so 21 and 100 qualify through
  // their codes.
  window.setFilterText(QStringLiteral("1"));  // codes and file names too
  EXPECT_EQ(gridCodes(), (QList<int>{1, 10, 11, 21, 100}));
  window.setFilterText(QStringLiteral("exp2.map"));
  EXPECT_EQ(gridCodes(), (QList<int>{11}));
  window.setFilterText(QStringLiteral("nothing like it"));
  // With no match the grid is empty and the caption quotes the filter text.
  EXPECT_TRUE(gridCodes().isEmpty());
  EXPECT_EQ(window.caption()->text(), QString::fromUtf8("No graphic matches “nothing like it”"));
  window.setFilterText(QString());
  window.setOrder(frmFpg::Order::File);
  // Clearing the filter and going back to file order restores the sample's own order.
  EXPECT_EQ(gridCodes(), sampleCollectionCodes());
  // Selecting a graphic the filter hides clears the filter.
  window.setFilterText(QStringLiteral("coin"));
  // The "coin" filter hides index 0 (code 1), so selecting it clears the filter rather than
  // showing a graphic that is outside the grid.
  window.selectGraphic(0);
  EXPECT_TRUE(window.filterBox()->text().isEmpty());
  EXPECT_EQ(shownCode(), 1);
}

TEST_F(frmFpgTest, CtrlCCopiesTheSelectedCode) {
  // Index 10 in file order is code 100.
  window.selectGraphic(10);
  QApplication::clipboard()->clear();
  window.activateWindow();
  // The shortcut reaches the grid only while the window is active and the grid has focus.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  window.grid()->setFocus();
  QTest::keyClick(window.grid(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "100");
  // The filter box keeps Ctrl+C for its own text.
  window.filterBox()->setText(QStringLiteral("coin"));
  window.filterBox()->selectAll();
  window.filterBox()->setFocus();
  QTest::keyClick(window.filterBox(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "coin");
}

TEST_F(frmFpgTest, TheLargeViewZoomsAndShowsTheTileThroughColourZero) {
  // The coin is 16 × 16, so it fits at 8; stepping down by 4 gives zoom 4 and a 64 × 64 canvas.
  window.selectGraphic(8);  // the coin: its corners are colour 0
  EXPECT_FLOAT_EQ(window.sizeIndex(), 8);
  window.ZoomMap(-4);
  EXPECT_FLOAT_EQ(window.sizeIndex(), 4);
  EXPECT_EQ(window.viewport()->canvasSize(), QSize(64, 64));
  QWidget* area = window.viewport()->viewport();
  const auto shownAt = [area](QPoint p) { return area->grab().toImage().pixel(p); };
  // Colour 0 shows as black until transparency is switched on, and after that the tile shows
  // through.
  EXPECT_EQ(shownAt(QPoint(1, 1)), qRgb(0, 0, 0));
  window.switchTransparency();
  EXPECT_TRUE(window.transparent());
  EXPECT_NE(shownAt(QPoint(1, 1)), qRgb(0, 0, 0));
  // The coin's middle is the same either way.
  const std::vector<std::uint16_t> coin = window.collection().pixels(8);
  // Viewport point (33, 33) at zoom 4 lies in pixel (8, 8), which is index 8 * 16 + 8 of the
  // 16-wide coin.
  EXPECT_EQ(shownAt(QPoint(33, 33)), argbOf555(coin[8 * 16 + 8]));
}

TEST_F(frmFpgTest, ThumbnailsAreDrawnOnlyForTheGraphicsInSight) {
  FpgFile many;
  many.depth = 16;
  for (int code = 1; code <= 400; ++code) {
    FpgEntry entry;
    entry.code = code;
    entry.width = 8;
    entry.height = 8;
    // Each graphic is filled with one 16-bit value derived from its code, so a single pixel is
    // enough to check its thumbnail.
    entry.pixels = pixels16(std::vector<std::uint16_t>(64, static_cast<std::uint16_t>(code * 97)));
    many.graphics.push_back(entry);
  }
  // This collection is written gzipped, and open is expected to read it in that form.
  folder.write("many.fpg", gzipped(many.bytes()));
  frmFpg big(nullptr);
  big.resize(700, 400);
  ASSERT_TRUE(big.open(folder.file("many.fpg")));
  big.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&big));
  QApplication::processEvents();
  // After the first paint, between 1 and 99 of the 400 thumbnails have been drawn, so cells out of
  // sight are not drawn.
  const int first = big.graphicsModel()->thumbnailsDrawn();
  EXPECT_GT(first, 0);
  EXPECT_LT(first, 100);
  // The last one is drawn once it comes into sight.
  big.selectGraphic(399);
  big.grid()->viewport()->repaint();
  EXPECT_LT(big.graphicsModel()->thumbnailsDrawn(), 200);
  const QImage grid = big.grid()->viewport()->grab().toImage();
  const QRect last = big.grid()->visualRect(big.grid()->currentIndex());
  ASSERT_TRUE(grid.rect().contains(last));
  // The cell's box starts 8 pixels down; its 64-pixel thumbnail is one flat colour.
  const std::uint16_t stored = static_cast<std::uint16_t>(400 * 97);
  EXPECT_EQ(QColor(grid.pixel(last.center().x(), last.top() + 8 + 34)).rgb(),
            QColor(argbOf555(ColourTables().from565(stored))).rgb());
}

TEST_F(frmFpgTest, ADamagedCollectionShowsItsProblemsAndItsWholeGraphics) {
  FpgFile file;
  file.depth = 16;
  FpgEntry a;
  a.code = 4;
  a.width = 2;
  a.height = 1;
  a.pixels = pixels16({0xF800, 0x07E0});
  // b repeats a's code 4 and cut takes code 9, so the file holds one duplicate code and one
  // graphic that will be truncated.
  FpgEntry b = a;
  b.code = 4;
  FpgEntry cut = a;
  cut.code = 9;
  file.graphics = {a, b, cut};
  const QByteArray bytes = file.bytes();
  // Dropping the final byte cuts the third graphic short.
  folder.write("damaged.fpg", gzipped(bytes.left(bytes.size() - 1)));
  frmFpg damaged(nullptr);
  ASSERT_TRUE(damaged.open(folder.file("damaged.fpg")));
  damaged.show();
  EXPECT_TRUE(damaged.problemsBar()->isVisible());
  const QString path = folder.file("damaged.fpg");
  // The truncation is reported before the duplicate code, and each line starts with the file's
  // path.
  EXPECT_EQ(damaged.problemsBar()->lines(),
            (QStringList{path + ": cut short inside graphic 3 (code 9); it and the rest of the file are missing",
                         path + ": code 4 is used by 2 graphics; load_fpg keeps the last one"}));
  // Both code-4 graphics stay as whole graphics and only the cut one is lost, so the count is 2
  // and index 0 is shown.
  EXPECT_EQ(damaged.collection().count(), 2u);
  EXPECT_EQ(damaged.shownGraphic(), 0u);
}

TEST_F(frmFpgTest, AnEmptyCollectionSaysSo) {
  FpgFile empty;
  empty.depth = 16;
  // This file is written without gzip, unlike many.fpg; opening still succeeds, with nothing to
  // show.
  folder.write("empty.fpg", empty.bytes());
  frmFpg view(nullptr);
  ASSERT_TRUE(view.open(folder.file("empty.fpg")));
  EXPECT_FALSE(view.shownGraphic());
  EXPECT_EQ(view.caption()->text(), "This collection holds no graphics");
}

// fpg png and fpg list give what the window shows.
TEST_F(frmFpgTest, TheCommandLineAgreesWithTheWindow) {
  const QString fpg = folder.file("ships.fpg");
  // fpg list prints one tab-separated line per graphic in file order, and an undefined point
  // prints as (-1, -1).
  const CliRun list = runCli({"fpg", "list", fpg});
  ASSERT_EQ(list.exitCode, 0) << list.err.toStdString();
  const QStringList lines = QString::fromUtf8(list.out).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), static_cast<int>(window.collection().count()));
  EXPECT_EQ(lines[0], "1\t48x40\t16\tplayer ship\tship.map\t(24, 20) (24, 2) (-1, -1) (24, 38)");
  for (std::size_t i = 0; i < window.collection().count(); ++i) {
    window.selectGraphic(i);
    const QString code = QString::number(window.collection().graphics()[i].code);
    SCOPED_TRACE(code.toStdString());
    EXPECT_TRUE(lines[static_cast<int>(i)].startsWith(code + '\t'));
    const QString png = folder.file("out.png");
    // The png is written at the window's current zoom so that the two pictures can match pixel for
    // pixel.
    const QString zoom = QString::number(window.sizeIndex());
    ASSERT_EQ(runCli({"fpg", "png", fpg, code, png, "--zoom", zoom}).exitCode, 0);
    const QImage written(png);
    window.viewport()->setMarkers({});  // the control points' marks lie over the picture
    const QImage shown = window.viewport()->viewport()->grab().toImage();
    // Sizes must agree before the loop compares pixels, and the first pixel that differs stops the
    // test and reports its coordinates.
    ASSERT_EQ(written.size(), window.viewport()->canvasSize());
    for (int y = 0; y < written.height(); ++y)
      for (int x = 0; x < written.width(); ++x)
        ASSERT_EQ(QColor(written.pixel(x, y)).rgb(), QColor(shown.pixel(x, y)).rgb()) << x << "," << y;
  }
}

