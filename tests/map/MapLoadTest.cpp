/*
 * Loads hand-built map files through cMap and checks what it reports. The fixture writes each byte
 * array to one path in a temporary folder and returns a freshly loaded cMap. Tests cover 8-bit
 * palette pixels and 16-bit 5-6-5 pixels turned into 5-5-5 colours, and animation blocks. They
 * also cover paths that are not regular files, truncation inside each section, headers whose sizes
 * must be refused, gzip bombs, palette colours out of range, and the ColourTables conversions on
 * their own. Damaged and hostile files are tried both plain and gzipped.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "map/ColourTables.h"
#include "map/MapFiles.h"
#include "map/cMap.h"
#include "support/SpecialFiles.h"

namespace {

class MapLoad : public ::testing::Test {
 protected:
  // Writes `bytes` as a map file and loads it.
  cMap load(const QByteArray& bytes) {
    const QString path = dir.filePath(QStringLiteral("test.map"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    // Each load builds a new cMap on the shared tables, so maps from earlier loads are untouched.
    cMap map(tables);
    map.LoadMap(path);
    return map;
  }

  QTemporaryDir dir;
  ColourTables tables;
};

TEST_F(MapLoad, EightBitMapTakesItsColoursFromThePalette) {
  MapFile file;
  file.width = 3;  // odd widths keep their rows apart
  file.height = 2;
  file.code = 0x01020304;
  file.name = "hero\xe9";
  // Palette values are 6-bit (0..63) and each is halved to 5 bits, so (10, 20, 30) becomes 5, 10,
  // 15 and (1, 1, 1) becomes black.
  file.palette = paletteOf({{0, 0, 0}, {63, 0, 0}, {1, 1, 1}, {10, 20, 30}});
  file.pixels = QByteArray("\x01\x00\x03\x02\x01\x00", 6);

  const cMap map = load(gzipped(file.bytes()));
  ASSERT_TRUE(map.IsLoaded()) << map.loadError().toStdString();
  EXPECT_EQ(map.Depth(), 8);
  EXPECT_EQ(map.Width(), 3);
  EXPECT_EQ(map.Height(), 2);
  EXPECT_EQ(map.code(), 0x01020304);
  // The name comes back with all 32 stored characters: the byte 0xE9 as U+00E9 and 27 NULs of
  // padding.
  EXPECT_EQ(map.Name(), QString::fromUtf8("hero\u00e9") + QString(27, QChar(0)));
  EXPECT_EQ(map.palette().size(), 1344);
  // The indices are 1, 0, 3, 2, 1, 0. Index 2 is (1, 1, 1), which halves to 0 like the real black
  // at index 0.
  const std::vector<std::uint16_t> expected{0x7C00, 0, 5 * 1024 + 10 * 32 + 15, 0, 0x7C00, 0};
  EXPECT_EQ(map.pixels(), expected);
  // No control points: point 0 is the centre, rounded down.
  EXPECT_EQ(map.controlPoints(), (std::vector<cMap::ControlPoint>{{1, 1}}));
  // Without an animation block the defaults are one frame, an empty sequence and speed 50.
  EXPECT_EQ(map.frames(), 1);
  EXPECT_EQ(map.sequenceLength(), 0);
  EXPECT_EQ(map.speed(), 50);
}

TEST_F(MapLoad, SixteenBitMapDropsTheLowestGreenBit) {
  MapFile file;
  file.signature = "m16";
  file.width = 3;
  file.height = 2;
  file.points = {{-1, -1}, {2, 1}};
  // Each 5-6-5 value loses green's lowest bit: 0x07E0 (green 63) becomes 0x03E0, and 0x0020 (green
  // 1) becomes 0.
  file.pixels = pixels16({0xFFFF, 0xF800, 0x07E0, 0x001F, 0x0020, 0x0000});

  const cMap map = load(gzipped(file.bytes()));
  ASSERT_TRUE(map.IsLoaded()) << map.loadError().toStdString();
  EXPECT_EQ(map.Depth(), 16);
  EXPECT_TRUE(map.palette().isEmpty());
  EXPECT_EQ(map.pixels(), (std::vector<std::uint16_t>{0x7FFF, 0x7C00, 0x03E0, 0x001F, 0x0000, 0x0000}));
  // Control points are kept as stored, (-1, -1) included.
  EXPECT_EQ(map.controlPoints(), (std::vector<cMap::ControlPoint>{{-1, -1}, {2, 1}}));
}

TEST_F(MapLoad, AnimatedMapShowsItsFirstFrameAndReadsTheOthers) {
  MapFile file;
  file.signature = "m16";
  file.width = 2;
  file.height = 1;
  file.points = {{0, 0}};
  file.animated = true;
  file.frames = 3;
  file.sequenceLength = 2;
  file.speed = 12;
  // Three frames of two pixels each, stored one after the other; only frame 0, the blue one, is
  // the map's pixels.
  file.pixels = pixels16({0x001F, 0x001F, 0xF800, 0xF800, 0x07E0, 0x07E0});

  const cMap map = load(gzipped(file.bytes()));
  ASSERT_TRUE(map.IsLoaded()) << map.loadError().toStdString();
  EXPECT_EQ(map.frames(), 3);
  EXPECT_EQ(map.speed(), 12);
  // The stored sequence is 0, 1, as MapFile writes it.
  EXPECT_EQ(map.sequence(), (std::vector<std::int16_t>{0, 1}));
  EXPECT_EQ(map.pixels(), (std::vector<std::uint16_t>{0x001F, 0x001F}));

  // One pixel byte short of the third frame.
  file.pixels.chop(1);
  const cMap cut = load(gzipped(file.bytes()));
  EXPECT_FALSE(cut.IsLoaded());
  EXPECT_EQ(cut.loadError(), "fichero truncado");
  // A failed load drops the sequence it had already read.
  EXPECT_TRUE(cut.sequence().empty());
}

// A folder, a FIFO (whose reading would wait for ever) and an endless
// device are no map files, and nothing waits for them.
TEST_F(MapLoad, MissingFilesAndFilesThatAreNoFilesAreRefused) {
  const QString fifo = dir.filePath(QStringLiteral("fifo.map"));
  const QString device = dir.filePath(QStringLiteral("zero.map"));
  // If either special file cannot be made, the test stops, rather than checking only missing
  // paths.
  ASSERT_TRUE(specialfiles::makeFifo(fifo));
  ASSERT_TRUE(specialfiles::makeEndlessDevice(device));
  // A missing path has its own message; a folder, a FIFO and a device all get "not a file".
  const std::pair<QString, const char*> cases[] = {
      {dir.filePath(QStringLiteral("nothing.map")), "fichero no encontrado"},
      {dir.path(), "not a file"},
      {fifo, "not a file"},
      {device, "not a file"},
  };
  for (const auto& [path, reason] : cases) {
    SCOPED_TRACE(path.toStdString());
    cMap map(tables);
    map.LoadMap(path);
    EXPECT_FALSE(map.IsLoaded());
    EXPECT_EQ(map.loadError(), reason);
  }
}

// A valid 2x2 8-bit map with two control points and an animation block.
MapFile fullMap() {
  MapFile file;
  file.width = 2;
  file.height = 2;
  file.palette = paletteOf({{0, 0, 0}, {63, 63, 63}});
  file.points = {{1, 1}, {0, 1}};
  file.animated = true;
  file.frames = 1;
  file.sequenceLength = 3;
  // The pixels are palette indices 1, 1, 0, 1, all within the two-entry palette.
  file.pixels = QByteArray("\x01\x01\x00\x01", 4);
  return file;
}

TEST_F(MapLoad, DamagedFilesGiveTheirReason) {
  const QByteArray whole = fullMap().bytes();
  // The 48-byte header plus the 1344-byte palette: byte 1392 is where the point word starts.
  const int paletteEnd = 48 + 1344;
  struct Case {
    const char* what;
    QByteArray bytes;
    const char* reason;
  };
  // The capitals change only the signature. bytes() then also leaves out the palette, but the
  // expected reason is the signature's.
  MapFile capitals = fullMap();
  capitals.signature = "MAP";
  // Each cut stops short of finishing its section. It keeps 1 of the 2 point-word bytes, 7 of the
  // 8 bytes of the two points, 5 of the 6 frames, length and speed bytes, and 5 of the 6 bytes of
  // the three sequence entries.
  const std::vector<Case> cases{
      {"signature in capitals", capitals.bytes(), "no es un fichero de tipo compatible"},
      {"empty file", QByteArray(), "no es un fichero de tipo compatible"},
      {"cut in the palette", whole.left(paletteEnd - 1), "fichero truncado"},
      {"cut before the point word", whole.left(paletteEnd + 1), "fichero truncado"},
      {"cut in the points", whole.left(paletteEnd + 2 + 7), "fichero truncado"},
      {"cut in the animation values", whole.left(paletteEnd + 2 + 8 + 5), "fichero truncado"},
      {"cut in the sequence", whole.left(paletteEnd + 2 + 8 + 6 + 5), "fichero truncado"},
      {"cut in the pixels", whole.left(whole.size() - 1), "fichero truncado"},
  };
  for (const Case& c : cases) {
    // Every case is tried as written and as a gzip member, and plain and gzip input must give the
    // same reason.
    for (const bool compressed : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (compressed ? " (gzip)" : " (plain)"));
      const cMap map = load(compressed ? gzipped(c.bytes) : c.bytes);
      EXPECT_FALSE(map.IsLoaded());
      EXPECT_EQ(map.loadError(), c.reason);
      EXPECT_TRUE(map.pixels().empty());
      // Only truncations are checked for an emptied palette and sequence, since those sections may
      // already have been read when the cut is met.
      if (QByteArray(c.reason) == "fichero truncado") {
        EXPECT_TRUE(map.palette().isEmpty());
        EXPECT_TRUE(map.sequence().empty());
      }
    }
  }
  // The uncut file loads, so each failure above comes from its cut alone.
  EXPECT_TRUE(load(whole).IsLoaded());
}

TEST_F(MapLoad, HostileHeadersAreRefusedWithoutHugeAllocations) {
  struct Case {
    const char* what;
    std::int16_t width, height, frames, sequenceLength;
    const char* reason;
  };
  // 4000 x 4000 x 2 bytes is 32 MB, under 256 MB, so that header is accepted and only the read
  // runs short of the 8 pixel bytes stored.
  const std::vector<Case> cases{
      {"negative width", -2, 2, 1, 0, "dimensiones de mapa no válidas"},
      {"negative height", 2, -32768, 1, 0, "dimensiones de mapa no válidas"},
      // 2 GB of pixels, then 64 TB with every frame, in a file of a few hundred bytes.
      {"huge size", 32767, 32767, 1, 0, "mapa demasiado grande para abrirlo (más de 256 MB)"},
      {"huge frame count", 32767, 32767, 32767, 0, "mapa demasiado grande para abrirlo (más de 256 MB)"},
      {"more pixels than the file holds", 4000, 4000, 1, 0, "fichero truncado"},
      {"sequence longer than the file", 2, 2, 1, 32767, "fichero truncado"},
      {"no frames", 2, 2, 0, 0, "animación no válida"},
      {"negative sequence length", 2, 2, 1, -1, "animación no válida"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MapFile file;
    file.signature = "m16";
    file.width = c.width;
    file.height = c.height;
    file.animated = true;
    file.frames = c.frames;
    file.pixels = pixels16({1, 2, 3, 4});
    // There are no points and the map is animated, so the point word is 0x1000 and the animation
    // block starts at byte 50.
    QByteArray bytes = file.bytes();
    // The sequence length as stored, without writing that many entries.
    const int lengthAt = 48 + 2 + 2;
    // The length is overwritten after bytes(), because setting sequenceLength there would make
    // bytes() write that many entries, up to 32767.
    bytes[lengthAt] = static_cast<char>(c.sequenceLength & 0xFF);
    bytes[lengthAt + 1] = static_cast<char>((c.sequenceLength >> 8) & 0xFF);
    // The same bytes are loaded raw and gzipped.
    for (const QByteArray& stored : {bytes, gzipped(bytes)}) {
      const cMap map = load(stored);
      EXPECT_FALSE(map.IsLoaded());
      EXPECT_EQ(map.loadError(), QString::fromUtf8(c.reason));
    }
  }
}

// A small gzip stream that inflates to far more than its size: a header
// beyond 256 MB of pixels is refused before reading, and below that the
// pixels are read only as far as the stream holds them.
TEST_F(MapLoad, GzipBombsAreRefusedOrReadOnlyAsFarAsTheyGo) {
  struct Case {
    std::int16_t width, height;
    int zeroMegabytes;
    const char* reason;
  };
  // 32767 squared at 2 bytes is over 256 MB and is refused before reading. 10000 x 10000 is 200
  // MB, which is allowed, but the 64 MB of zeros run out first. 4096 x 4096 needs exactly the 32
  // MB given and loads.
  const Case cases[] = {
      {32767, 32767, 64, "mapa demasiado grande para abrirlo (más de 256 MB)"},
      {10000, 10000, 64, "fichero truncado"},
      {4096, 4096, 32, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    MapFile file;
    file.signature = "m16";
    file.width = c.width;
    file.height = c.height;
    // Zeros compress so far that even 64 MB deflates to under 256 KB, which the ASSERT below
    // requires.
    file.pixels = QByteArray(c.zeroMegabytes * 1024 * 1024, '\0');
    const QByteArray bomb = gzipped(file.bytes());
    ASSERT_LT(bomb.size(), 256 * 1024);
    const cMap map = load(bomb);
    EXPECT_EQ(map.IsLoaded(), c.reason == nullptr);
    if (c.reason) EXPECT_EQ(map.loadError(), QString::fromUtf8(c.reason));
    else EXPECT_EQ(map.pixels().size(), std::size_t(4096) * 4096);
  }
}

TEST_F(MapLoad, PaletteColourAboveSixtyThreeFailsOnlyWhenAPixelUsesIt) {
  MapFile file = fullMap();
  // Entry 2 holds red 64, one above the 6-bit range, but fullMap's pixels use only indices 0 and
  // 1.
  file.palette = paletteOf({{0, 0, 0}, {63, 63, 63}, {64, 0, 0}});
  EXPECT_TRUE(load(file.bytes()).IsLoaded());

  // Pixel 3 now uses entry 2, so the bad colour is in use and the load fails.
  file.pixels[3] = 2;
  const cMap map = load(file.bytes());
  EXPECT_FALSE(map.IsLoaded());
  EXPECT_EQ(map.loadError(), QString::fromUtf8("paleta con colores fuera de rango"));
}

TEST(ColourTables, EverySixteenBitValueBecomesItsFiveFiveFiveColour) {
  const ColourTables tables;
  // Covers all 65536 values: red keeps its 5 bits, green drops its lowest bit and blue keeps its
  // 5.
  for (unsigned p = 0; p < 65536; ++p) {
    const unsigned r = p >> 11, g = (p >> 5) & 63, b = p & 31;
    ASSERT_EQ(tables.from565(static_cast<std::uint16_t>(p)), (r << 10) | ((g >> 1) << 5) | b) << p;
  }
  EXPECT_EQ(tables.fromPalette(63, 63, 63), 0x7FFF);
  EXPECT_EQ(tables.fromPalette(1, 1, 1), 0);
  // argbOf555 gives opaque colours: full white maps to 0xFFFFFFFF, and 0x4210 holds 16 in each of
  // red, green and blue.
  EXPECT_EQ(argbOf555(0x7FFF), 0xFFFFFFFFu);
  EXPECT_EQ(argbOf555(0x4210), 0xFF848484u);  // 16 -> 132
}

}  // namespace
