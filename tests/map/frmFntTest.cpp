/*
 * Opens FNT fonts in the font window and checks what it shows. The checks cover the character
 * sheet and its scale, the font's entries in the properties sheet, the problems bar for a damaged
 * font and the refusal of an unsupported depth. Each test writes a font into a temporary program
 * folder and opens it through frmFnt. frmFnt is built on a frmProperties sheet, which uses a
 * scripted user interface.
 */
#include <QApplication>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include "map/GraphicFiles.h"
#include "map/MapFiles.h"
#include "map/SampleCollections.h"
#include "map/ui/FontSheet.h"
#include "map/ui/ProblemsBar.h"
#include "map/ui/frmFnt.h"
#include "props/ui/frmProperties.h"
#include "support/Screenshot.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempProgramFolder.h"

namespace {

class frmFntTest : public ::testing::Test {
 protected:
  // Copies the shipped background picture into the temporary folder before each test.
  void SetUp() override { folder.copyShipped({"resources/backmaps.bmp"}); }
  QImage sheetImage() { return window.sheet()->grab().toImage(); }

  // Members are built in declaration order: sheet takes ui and window takes sheet, so moving a
  // line above one it uses would pass an object not yet constructed.
  TempProgramFolder folder;
  ScriptedUserInterface ui;
  frmProperties sheet{ui};
  frmFnt window{&sheet};
};

}  // namespace

TEST_F(frmFntTest, ShowsTheCharacterTableAndTheFontsNumbers) {
  folder.write("sans.fnt", sampleFont());
  window.setFilename(folder.file("sans.fnt"));
  ASSERT_TRUE(window.open(folder.file("sans.fnt"))) << window.loadError().toStdString();
  window.resize(760, 560);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_FALSE(window.problemsBar()->isVisible());
  // Glyphs from 11 to 24 pixels high are drawn twice their size.
  EXPECT_EQ(window.sheet()->scale(), 2);

  // A character's cell shows its pixels over black; an empty one is one plain colour.
  const QImage image = sheetImage();
  const auto colours = [&image](QRect cell) {
    QSet<QRgb> seen;
    // Samples only the lower two thirds of a cell, 3 pixels in from the sides and the bottom, away
    // from the cell's edges.
    for (int y = cell.top() + cell.height() / 3; y <= cell.bottom() - 3; ++y)
      for (int x = cell.left() + 3; x <= cell.right() - 3; ++x) seen.insert(image.pixel(x, y));
    return seen;
  };
  const QSet<QRgb> inA = colours(window.sheet()->cellRect('A'));
  EXPECT_TRUE(inA.contains(qRgb(0, 0, 0)));
  EXPECT_TRUE(inA.contains(qRgb(255, 255, 255)));
  // Character 1 has no glyph in sampleFont, which starts at 33.
  EXPECT_EQ(colours(window.sheet()->cellRect(1)).size(), 1);

  window.activated();
  EXPECT_EQ(sheet.properties().item("Layout")->Value().toString(), "fnx");
  EXPECT_EQ(sheet.properties().item("Depth")->Value().toString(), "8 bits");
  // 158 characters: 33 to 126 and 192 to 255.
  EXPECT_EQ(sheet.properties().item("Characters")->Value().toInt(), 94 + 64);
  keepScreenshot(window.grab().toImage(), "font-window.png");

  // The map toolbar's buttons change the scale and the background.
  window.ZoomMap(1);
  EXPECT_EQ(window.sheet()->scale(), 3);
  // Ten steps down from 3 stop at scale 1.
  for (int i = 0; i < 10; ++i) window.ZoomMap(-1);
  EXPECT_EQ(window.sheet()->scale(), 1);
  window.switchTransparency();
  EXPECT_TRUE(window.sheet()->transparent());
}

TEST_F(frmFntTest, ADamagedFontShowsItsWholeCharacters) {
  FntFile font;
  font.depthByte = 16;
  font.glyphs['A'] = {2, 2, 3, 0, pixels16({0xFFFF, 0, 0, 0xFFFF})};
  // 'B' (code 66) has no pixel bytes and carries the extra value 1 << 24, which the expected
  // message reports as pixels outside the file.
  font.glyphs['B'] = {2, 2, 3, 0, QByteArray(), 1 << 24};
  folder.write("damaged.fnt", font.bytes());
  ASSERT_TRUE(window.open(folder.file("damaged.fnt")));
  window.show();
  EXPECT_EQ(window.problemsBar()->lines(),
            QStringList{folder.file("damaged.fnt") + ": the pixels of character 66 lie outside the file; it is left empty"});
  // Only 'A' can be drawn, since the damaged 'B' is left empty.
  EXPECT_EQ(window.fontFile().drawableCount(), 1);
}

TEST_F(frmFntTest, AnUnsupportedFontIsRefused) {
  FntFile font;
  font.depthByte = 32;
  folder.write("deep.fnt", font.bytes());
  EXPECT_FALSE(window.open(folder.file("deep.fnt")));
  EXPECT_EQ(window.loadError(), "a font of depth 32 is not supported (only 1, 8 and 16 bits)");
}
