/*
 * Builds fonts byte by byte with FntFile, stores them through the fixture in a temporary file, and
 * reads them back with FntFont::read. The tests then check layout, depth, glyph metrics, sampled
 * pixels and the problems or errors reported. Valid fonts cover the older "fnt" layout at 8 bits
 * and "fnx" at 16 and 1 bit. Damaged fonts show that a bad character is emptied, while a cut
 * header or an unsupported depth refuses the whole font.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "map/FntFont.h"
#include "map/GraphicFiles.h"
#include "map/MapFiles.h"

namespace {

class FntFontTest : public ::testing::Test {
 protected:
  // Every call overwrites the same test.fnt, and the close flushes it before it is read.
  FntFont read(const QByteArray& bytes) {
    const QString path = dir.filePath(QStringLiteral("test.fnt"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    return FntFont::read(path);
  }

  QTemporaryDir dir;
};

FntFile oldEightBit() {
  FntFile font;
  font.signature = "fnt";
  font.depthByte = 0;  // 0 means 8
  font.palette = paletteOf({{0, 0, 0}, {63, 0, 0}});
  // Width 2, height 2, advance 0, y offset 3. The "fnt" layout writes no advance at all, and
  // palette entry 1 is full red, 63 on a scale of 0 to 63.
  font.glyphs['A'] = {2, 2, 0, 3, QByteArray("\x01\x00\x00\x01", 4)};
  return font;
}

FntFile fnx16() {
  FntFile font;
  font.depthByte = 16;
  // Pixels stored as 5-6-5 (F800 is full red) come back as 5-5-5, 7C00.
  font.glyphs['B'] = {1, 2, 5, 0, pixels16({0xF800, 0x001F})};
  return font;
}

// The layout of the system font the interpreter saves: eight pixels a byte.
FntFile fnx1() {
  FntFile font;
  font.depthByte = 1;
  // A 10-pixel row takes two bytes, high bit first: 80 sets x 0 and 40 in the second byte sets x
  // 9, which is why expected holds white at indices 0 and 9 and row 1, indices 10 to 19, stays
  // empty.
  font.glyphs['C'] = {10, 2, 11, 0, QByteArray("\x80\x40\x00\x00", 4)};
  return font;
}

TEST_F(FntFontTest, ReadsEveryLayoutAndDepth) {
  const FntFont old = read(gzipped(oldEightBit().bytes()));
  ASSERT_TRUE(old.isOpen()) << old.error().toStdString();
  EXPECT_EQ(old.layout(), "fnt");
  EXPECT_EQ(old.depth(), 8);
  EXPECT_EQ(old.drawableCount(), 1);
  const FntGlyph& a = old.glyphs()['A'];
  EXPECT_EQ(a.xAdvance, 2);  // the older layout advances by the width
  EXPECT_EQ(a.yOffset, 3);
  EXPECT_EQ(old.sampledPixels('A', 2, 2), (std::vector<std::uint16_t>{0x7C00, 0, 0, 0x7C00}));
  // A character with no glyph samples to nothing.
  EXPECT_TRUE(old.sampledPixels('Z', 2, 2).empty());

  // The 16-bit font also goes through gzip with a damaged trailer.
  const FntFont sixteen = read(withBadCrc(gzipped(fnx16().bytes())));
  ASSERT_TRUE(sixteen.isOpen()) << sixteen.error().toStdString();
  EXPECT_EQ(sixteen.layout(), "fnx");
  EXPECT_EQ(sixteen.depth(), 16);
  EXPECT_EQ(sixteen.charset(), 1);
  EXPECT_EQ(sixteen.glyphs()['B'].xAdvance, 5);
  EXPECT_EQ(sixteen.sampledPixels('B', 1, 2), (std::vector<std::uint16_t>{0x7C00, 0x001F}));

  const FntFont bits = read(fnx1().bytes());
  ASSERT_TRUE(bits.isOpen()) << bits.error().toStdString();
  EXPECT_EQ(bits.depth(), 1);
  std::vector<std::uint16_t> expected(20, 0);
  expected[0] = expected[9] = 0x7FFF;
  EXPECT_EQ(bits.sampledPixels('C', 10, 2), expected);
  EXPECT_TRUE(bits.problems().isEmpty());
}

TEST_F(FntFontTest, DamagedCharactersAreLeftEmpty) {
  FntFile font = fnx16();
  // An offset of 1 << 30 points far past the end, while Z's width is negative. Each is emptied and
  // reported in character order, and B still draws.
  font.glyphs['A'] = {4, 4, 4, 0, QByteArray(), 1 << 30};
  font.glyphs['Z'] = {-1, 2, 0, 0, QByteArray()};
  const FntFont read16 = read(font.bytes());
  ASSERT_TRUE(read16.isOpen());
  EXPECT_FALSE(read16.glyphs()['A'].drawable);
  EXPECT_TRUE(read16.glyphs()['B'].drawable);
  EXPECT_EQ(read16.problems(), (QStringList{"the pixels of character 65 lie outside the file; it is left empty",
                                            QString::fromUtf8("character 90 has an impossible size, -1 × 2; it is left empty")}));
}

TEST_F(FntFontTest, FontsThatCannotBeShownSayWhy) {
  FntFile deep = fnx16();
  // Depths 24 and 32 are well-formed bytes that the reader refuses by name.
  deep.depthByte = 32;
  FntFile fullColour = fnx16();
  fullColour.depthByte = 24;
  // whole is an 8-bit "fnt" font: 8 bytes of signature, 1344 of palette, 4 of charset, then 256
  // entries of 16 bytes. So byte 100 lies in the palette, and 8 + 1344 + 4 + 100 lies in the
  // table.
  const QByteArray whole = oldEightBit().bytes();
  const struct {
    const char* what;
    QByteArray bytes;
    QString error;
  } cases[] = {
      {"32 bits", deep.bytes(), "a font of depth 32 is not supported (only 1, 8 and 16 bits)"},
      {"24 bits", fullColour.bytes(), "a font of depth 24 is not supported (only 1, 8 and 16 bits)"},
      {"an FPG", QByteArray("fpg\x1A\x0D\x0A\x00\x00", 8), "not a Fenix font (it starts with neither \"fnt\" nor \"fnx\")"},
      {"cut in the palette", whole.left(100), "cut short before the end of its palette"},
      {"cut in the table", whole.left(8 + 1344 + 4 + 100), "cut short inside its character table"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const FntFont font = read(gzipped(c.bytes));
    EXPECT_FALSE(font.isOpen());
    EXPECT_EQ(font.error(), c.error);
  }
}

}  // namespace
