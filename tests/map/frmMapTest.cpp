/*
 * Exercises the single-map window frmMap on a 40 × 30 sprite map: zoom limits, scroll bars, wheel
 * handling with each modifier, middle-click transparency, pictures at several zooms and the seven
 * properties it publishes to a sheet. The fixture opens sprite.map at zoom 1 in a 300 × 200
 * window. The helpers send wheel events straight to the scroll area's viewport and read colours
 * from a grab of the whole window.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "map/ColourTables.h"
#include "map/SampleMaps.h"
#include "map/ui/MapViewport.h"
#include "map/ui/frmMap.h"
#include "props/ui/frmProperties.h"
#include "support/Screenshot.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempProgramFolder.h"

namespace {

// Counts the Alt releases that reach it.
class AltReleases : public QWidget {
 public:
  int count = 0;

 protected:
  // A bool converts to 0 or 1, so only Alt releases add to the count.
  void keyReleaseEvent(QKeyEvent* event) override { count += event->key() == Qt::Key_Alt; }
};

class frmMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.copyShipped({"resources/backmaps.bmp"});
    folder.write("sprite.map", spriteMapFile());
    map.resize(300, 200);
    ASSERT_TRUE(map.open_map(folder.file("sprite.map"))) << map.loadError().toStdString();
    map.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&map));
  }

  // Scroll bars show and hide once the events are through.
  void zoom(float increment) {
    map.ZoomMap(increment);
    // Processing events after ZoomMap lets the scroll bars settle their visibility and ranges
    // before they are checked.
    QApplication::processEvents();
  }
  QScrollBar* bar(Qt::Orientation o) const {
    return o == Qt::Vertical ? map.viewport()->verticalScrollBar() : map.viewport()->horizontalScrollBar();
  }
  void wheel(int delta, Qt::KeyboardModifiers keys = {}) {
    QWidget* area = map.viewport()->viewport();
    const QPointF at(10, 10);
    // A real wheel event at (10, 10) of the viewport is sent synchronously, so its result can be
    // read at once; 120 is one notch.
    QWheelEvent event(at, area->mapToGlobal(at), {}, QPoint(0, delta), Qt::NoButton, keys, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area, &event);
  }
  // The colour shown at a point of the window.
  QRgb shownAt(QPoint point) { return map.grab().toImage().pixel(point); }

  TempProgramFolder folder;
  ColourTables tables;
  ScriptedUserInterface ui;
  frmProperties sheet{ui};
  // Declared after tables and sheet, which it takes by reference and by pointer.
  frmMap map{tables, &sheet};
};

}  // namespace

TEST_F(frmMapTest, ZoomChangesTheCanvasWithinItsLimits) {
  EXPECT_EQ(map.viewport()->canvasSize(), QSize(40, 30));
  // From zoom 1, a step of -1 stops at the minimum of 0.1, which gives a 4 × 3 canvas.
  zoom(-1);
  EXPECT_FLOAT_EQ(map.sizeIndex(), 0.1f);
  EXPECT_EQ(map.viewport()->canvasSize(), QSize(4, 3));
  // Ten steps up stop at the maximum of 8, giving 40 × 8 by 30 × 8.
  for (int i = 0; i < 10; ++i) zoom(1);
  EXPECT_FLOAT_EQ(map.sizeIndex(), 8);
  EXPECT_EQ(map.viewport()->canvasSize(), QSize(320, 240));
  EXPECT_TRUE(bar(Qt::Horizontal)->isVisible());
  // Each scroll range is the canvas size less the visible area.
  EXPECT_EQ(bar(Qt::Horizontal)->maximum(), 320 - map.viewport()->viewport()->width());
  EXPECT_EQ(bar(Qt::Vertical)->maximum(), 240 - map.viewport()->viewport()->height());
  // At zoom 3 the 120 × 90 canvas fits in the window, so both bars hide.
  zoom(-5);
  EXPECT_FALSE(bar(Qt::Vertical)->isVisible());
  EXPECT_FALSE(bar(Qt::Horizontal)->isVisible());
}

TEST_F(frmMapTest, WheelScrollsZoomsAndShiftsByItsKeys) {
  map.resize(150, 100);
  // Zoom 8 makes a 320 × 240 canvas in a 150 × 100 window, so both bars can be moved to 50.
  zoom(7);
  bar(Qt::Vertical)->setValue(50);
  bar(Qt::Horizontal)->setValue(50);
  wheel(120);
  // One notch up scrolls 3 pixels up, from 50 to 47.
  EXPECT_EQ(bar(Qt::Vertical)->value(), 47);
  wheel(-240, Qt::ControlModifier);
  // With Ctrl the wheel scrolls sideways; -240 is two notches, which moves the bar from 50 to 56.
  EXPECT_EQ(bar(Qt::Horizontal)->value(), 56);
  // Shift: a twelfth of the zoomed width, 320 / 12.
  wheel(-120, Qt::ShiftModifier);
  EXPECT_EQ(bar(Qt::Vertical)->value(), 47 + 26);
  // Half a notch leaves the bar at 73.
  wheel(60);
  EXPECT_EQ(bar(Qt::Vertical)->value(), 73);
  // With Alt, one notch forward zooms from 8 to 7.9, so the canvas is 40 × 7.9 by 30 × 7.9, which
  // is 316 × 237.
  wheel(120, Qt::AltModifier);
  EXPECT_FLOAT_EQ(map.sizeIndex(), 7.9f);
  EXPECT_EQ(map.viewport()->canvasSize(), QSize(316, 237));

  // Letting Alt go after zooming does not reach the menu; a later release does.
  AltReleases other;
  // The first release comes right after the Alt-wheel zoom and is swallowed; the second reaches
  // the widget.
  for (int i = 0; i < 2; ++i) {
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(&other, &release);
  }
  EXPECT_EQ(other.count, 1);
}

TEST_F(frmMapTest, MiddleClickSwitchesTransparency) {
  // ZoomMap is relative, so a step of 3 from zoom 1 gives zoom 4.
  map.ZoomMap(3);
  // Pixel (1, 1) is black: at zoom 4 it covers window pixels 4..7.
  const QPoint black(5, 5);
  EXPECT_EQ(shownAt(black), qRgb(0, 0, 0));
  QTest::mouseClick(map.viewport()->viewport(), Qt::MiddleButton, {}, QPoint(20, 20));
  EXPECT_TRUE(map.transparent());
  EXPECT_NE(shownAt(black), qRgb(0, 0, 0));
  // The blue disc stays as it is.
  EXPECT_EQ(shownAt(QPoint(80, 60)), argbOf555(map.map().pixels()[15 * 40 + 20]));
  QTest::mouseClick(map.viewport()->viewport(), Qt::MiddleButton, {}, QPoint(20, 20));
  EXPECT_FALSE(map.transparent());
  EXPECT_EQ(shownAt(black), qRgb(0, 0, 0));
}

TEST_F(frmMapTest, PicturesAtThreeZoomsOverTheTile) {
  map.setTransparent(true);
  map.resize(200, 150);
  for (float zoom : {0.5f, 1.0f, 4.0f}) {
    // ZoomMap takes a step, so the difference from the current size reaches each absolute zoom.
    map.ZoomMap(zoom - map.sizeIndex());
    EXPECT_FLOAT_EQ(map.sizeIndex(), zoom);
    QApplication::processEvents();
    const QImage image = map.grab().toImage();
    // The red top row starts at the origin at every zoom.
    EXPECT_EQ(image.pixel(0, 0), argbOf555(0x7C00)) << zoom;
    keepScreenshot(image, QStringLiteral("map-zoom-%1.png").arg(zoom));
  }
}

TEST_F(frmMapTest, SevenPropertiesArePublishedAndAnEditLeavesTheMapAlone) {
  map.activated();
  const cProperties& rows = sheet.properties();
  // There are exactly seven rows; item() counts from 1, as the loop below uses.
  ASSERT_EQ(rows.Count(), 7);
  // "sprite" plus 26 null characters makes 32, which matches the Name row's Max.
  const struct {
    const char* key;
    int type;
    QVariant value;
    bool editable;
    const char* callback;
    const char* description;
  } expected[] = {
      {"Name", PTTEXT, QString("sprite") + QString(26, QChar(0)), false, "NameProp_Changed",
       "Specifies the name of the map in the FPG"},
      {"File", PTTEXT, folder.file("sprite.map"), false, "", "Description not available"},
      {"Width", PTNUMERIC, 40, false, "WidthP_Changed", "Specifies the with of the MAP"},
      {"Height", PTNUMERIC, 30, false, "HeightP_changed", "Specifies the height of the MAP"},
      {"Code", PTINTEGER, 7, true, "mmmm", "Specifies the code of the map in the FPG"},
      {"Depth", PTCOMBO, 0, true, "mmmm", "Specifies number of bits per pixel of the MAP"},
      {"Palette", PTLINK, QString("Palette 256 colors"), true, "mmmm",
       "Specifies the palette to use with the MAP (only 8 bits) "},
  };
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(expected[i].key);
    const cProperty* row = rows.item(i + 1);
    EXPECT_EQ(row->Name(), expected[i].key);
    EXPECT_EQ(row->Key(), expected[i].key);
    EXPECT_EQ(row->TypeOfProp(), expected[i].type);
    EXPECT_EQ(row->Value().toString(), expected[i].value.toString());
    EXPECT_EQ(row->Editable(), expected[i].editable);
    EXPECT_EQ(row->CallBackFunction(), expected[i].callback);
    EXPECT_EQ(row->Description(), expected[i].description);
    EXPECT_EQ(row->CallingObject(), &map);
    EXPECT_FALSE(row->CanBeEmpty());
  }
  EXPECT_EQ(rows.item("Name")->Max(), 32);
  EXPECT_EQ(rows.item("Depth")->options(), (QStringList{"8 bits", "16 bits"}));

  // An edit through the panel reaches mmmm, which leaves the map as it was.
  sheet.resize(300, 300);
  sheet.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
  QTableView* grid = sheet.grid();
  // Row 4 is Code, the fifth property, and column 1 holds the values.
  const QModelIndex code = grid->model()->index(4, 1);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(code).center());
  auto* editor = grid->findChild<QLineEdit*>("txtEditBox");
  ASSERT_NE(editor, nullptr);
  editor->setText("99");
  QTest::keyClick(editor, Qt::Key_Return);
  // The edited text shows in the grid, yet the map's code stays 7 and no message box appears.
  EXPECT_EQ(code.data().toString(), "99");
  EXPECT_EQ(map.map().code(), 7);
  EXPECT_TRUE(ui.shown().isEmpty());
  keepScreenshot(sheet.grab().toImage(), "map-properties.png");
}
