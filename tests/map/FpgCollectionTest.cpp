/*
 * Builds FPG collections in memory with FpgFile, writes them to a temporary file and reads them
 * with FpgCollection::read. The tests check graphics, control points, converted pixels and the
 * problems or error text reported. Two sample files, one 8-bit with a palette and one 16-bit, are
 * varied case by case: compressed and damaged storage, truncated or impossible records, files that
 * cannot be opened, animation, sampling and lookup by code. The fixture's read passes a ceiling on
 * the unpacked size, GraphicBytes::kCeiling by default.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "map/FpgCollection.h"
#include "map/GraphicFiles.h"
#include "map/MapFiles.h"

namespace {

// Palette: 1 red, 2 green, 3 blue, 4 (10, 20, 30).
const std::uint16_t kRed = 0x7C00, kGreen = 0x03E0, kBlue = 0x001F, kSlate = 5 * 1024 + 10 * 32 + 15;

FpgFile eightBit() {
  FpgFile file;
  file.palette = paletteOf({{0, 0, 0}, {63, 0, 0}, {0, 63, 0}, {0, 0, 63}, {10, 20, 30}});
  FpgEntry ship;
  ship.code = 7;
  // The description stops at the first NUL, and E9 reads as é, as checked below.
  ship.description = QByteArray("Nave \xe9\0junk", 11);
  ship.fileName = "nave.map";
  ship.width = 3;
  ship.height = 2;
  // {-1, -1} marks an unused slot between two defined points.
  ship.points = {{1, 0}, {-1, -1}, {2, 1}};
  // Indices 1 0 2 3 4 1 read as red, 0, green, blue, slate and red.
  ship.pixels = QByteArray("\x01\x00\x02\x03\x04\x01", 6);
  FpgEntry arrow;
  arrow.code = 3;
  arrow.description = "arrow";
  arrow.width = 2;
  arrow.height = 1;
  arrow.pixels = QByteArray("\x04\x04", 2);
  file.graphics = {ship, arrow};
  return file;
}

FpgFile sixteenBit() {
  FpgFile file;
  file.depth = 16;
  FpgEntry tile;
  // A code above 65535 shows that codes are read as 32 bits.
  tile.code = 70000;
  tile.description = "tile";
  tile.fileName = "tile.map";
  tile.width = 2;
  tile.height = 2;
  tile.points = {{0, 1}};
  // 5-6-5 pixels, converted to 5-5-5 on reading.
  tile.pixels = pixels16({0xF800, 0x07E0, 0x001F, 0x0000});
  file.graphics = {tile};
  return file;
}

class FpgCollectionTest : public ::testing::Test {
 protected:
  QString write(const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    // Truncate, so a shorter file never keeps the tail of a longer one written earlier under the
    // same name.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    return path;
  }
  FpgCollection read(const QByteArray& bytes, std::uint64_t ceiling = GraphicBytes::kCeiling) {
    return FpgCollection::read(write(QStringLiteral("test.fpg"), bytes), ceiling);
  }

  QTemporaryDir dir;
};

TEST_F(FpgCollectionTest, ReadsEveryGraphicOfBothDepths) {
  const FpgCollection eight = read(gzipped(eightBit().bytes()));
  ASSERT_TRUE(eight.isOpen()) << eight.error().toStdString();
  EXPECT_TRUE(eight.problems().isEmpty());
  EXPECT_EQ(eight.depth(), 8);
  ASSERT_EQ(eight.count(), 2u);
  EXPECT_EQ(eight.graphics()[0].code, 7);
  EXPECT_EQ(eight.description(0), QString::fromUtf8("Nave é"));
  EXPECT_EQ(eight.fileName(0), "nave.map");
  EXPECT_EQ(eight.graphics()[0].width, 3);
  EXPECT_EQ(eight.graphics()[0].height, 2);
  const std::vector<FpgControlPoint> points = eight.controlPoints(0);
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[0], (FpgControlPoint{1, 0}));
  EXPECT_FALSE(points[1].isDefined());
  EXPECT_EQ(points[2], (FpgControlPoint{2, 1}));
  EXPECT_EQ(eight.pixels(0), (std::vector<std::uint16_t>{kRed, 0, kGreen, kBlue, kSlate, kRed}));
  EXPECT_EQ(eight.graphics()[1].code, 3);
  EXPECT_EQ(eight.fileName(1), "");
  EXPECT_TRUE(eight.controlPoints(1).empty());
  EXPECT_EQ(eight.pixels(1), (std::vector<std::uint16_t>{kSlate, kSlate}));

  const FpgCollection sixteen = read(sixteenBit().bytes());
  ASSERT_TRUE(sixteen.isOpen()) << sixteen.error().toStdString();
  EXPECT_EQ(sixteen.depth(), 16);
  ASSERT_EQ(sixteen.count(), 1u);
  EXPECT_EQ(sixteen.graphics()[0].code, 70000);
  EXPECT_EQ(sixteen.controlPoints(0), (std::vector<FpgControlPoint>{{0, 1}}));
  EXPECT_EQ(sixteen.pixels(0), (std::vector<std::uint16_t>{0x7C00, 0x03E0, 0x001F, 0}));
}

// Compression and a wrong trailer after complete data never change what a
// collection holds (Fenix's tools write such trailers; the interpreter loads them).
TEST_F(FpgCollectionTest, EveryStorageFormReadsTheSame) {
  for (const FpgFile& file : {eightBit(), sixteenBit()}) {
    const QByteArray data = file.bytes();
    // The plain bytes are the reference that every other form must match.
    const FpgCollection reference = read(data);
    const QByteArray member = gzipped(data);
    // Splitting at half the data gives two gzip members that must be joined, the first carrying a
    // wrong CRC.
    const int half = data.size() / 2;
    const std::vector<std::pair<const char*, QByteArray>> forms{
        {"gzip", member},
        {"wrong CRC", withBadCrc(member)},
        {"wrong length", withBadLength(member)},
        {"two members, the first with a wrong CRC", withBadCrc(gzipped(data.left(half))) + gzipped(data.mid(half))},
        {"garbage after the member", member + "trailing garbage"},
    };
    for (const auto& [what, stored] : forms) {
      SCOPED_TRACE(what);
      const FpgCollection collection = read(stored);
      ASSERT_TRUE(collection.isOpen()) << collection.error().toStdString();
      // A damaged trailer after complete data must not even be reported.
      EXPECT_TRUE(collection.problems().isEmpty()) << collection.problems().join('\n').toStdString();
      ASSERT_EQ(collection.count(), reference.count());
      for (std::size_t i = 0; i < collection.count(); ++i) {
        EXPECT_EQ(collection.graphics()[i].code, reference.graphics()[i].code);
        EXPECT_EQ(collection.pixels(i), reference.pixels(i));
      }
    }
  }
}

TEST_F(FpgCollectionTest, DamagedFilesKeepTheirWholeGraphics) {
  // whole is the 8-bit file. The arrow, last, has a 64-byte header (code, size, 32 + 12 bytes of
  // names, width, height, point count) and 2 pixel bytes.
  const QByteArray whole = eightBit().bytes();
  FpgFile negative = eightBit();
  negative.graphics[1].width = -3;
  FpgFile empty = eightBit();
  empty.graphics[1].width = 0;
  empty.graphics[1].height = 4;
  empty.graphics[1].pixels.clear();
  FpgFile twice = eightBit();
  twice.graphics[1].code = 7;
  FpgFile badPalette = eightBit();
  // Index 3 × 5 + 1 is entry 5's green, set to 64, and index 3 × 200 is entry 200's red, set to
  // 255: both are above 63.
  badPalette.palette[3 * 5 + 1] = char(64);
  badPalette.palette[3 * 200] = char(255);
  FpgFile badAnimation = sixteenBit();
  badAnimation.graphics[0].animated = true;
  // Zero frames is refused.
  badAnimation.graphics[0].frames = 0;
  // A header asking for far more than the file holds: nothing is set aside for it.
  FpgFile huge = sixteenBit();
  // 30000 × 30000 16-bit pixels would be 1.8 billion bytes.
  huge.graphics[0].width = 30000;
  huge.graphics[0].height = 30000;
  FpgFile manyPoints = sixteenBit();
  manyPoints.graphics[0].points.assign(1, {0, 0});
  QByteArray manyPointsBytes = manyPoints.bytes();
  // The 8-byte signature, then 60 bytes of code, size, names, width and height, put the point
  // count at 8 + 60. FF 0F, low byte first, is 4095, just below the 0x1000 animation flag.
  manyPointsBytes[8 + 60] = char(0xFF);  // 4095 points in a file of a few bytes
  manyPointsBytes[8 + 61] = char(0x0F);

  // Dropping 2 + 64 bytes and adding 10 back leaves 10 bytes of the arrow's header, hence "the
  // last 10 bytes". A negative size stops reading there, while an empty graphic, a repeated code
  // or a bad colour keeps every graphic.
  const struct {
    const char* what;
    QByteArray bytes;
    std::size_t kept;
    QStringList problems;
  } cases[] = {
      {"cut inside the second graphic's pixels", whole.left(whole.size() - 1), 1,
       {"cut short inside graphic 2 (code 3); it and the rest of the file are missing"}},
      {"cut inside the second graphic's header", whole.left(whole.size() - 2 - 64 + 10), 1,
       {"cut short in the header of graphic 2; the last 10 bytes are not read"}},
      {"a negative width", negative.bytes(), 1,
       {QString::fromUtf8("graphic 2 (code 3) has an impossible size, -3 × 1; it and the rest of the file are not read")}},
      {"an empty graphic", empty.bytes(), 2, {QString::fromUtf8("graphic 2 (code 3) is empty (0 × 4)")}},
      {"a code used twice", twice.bytes(), 2, {"code 7 is used by 2 graphics; load_fpg keeps the last one"}},
      {"palette colours out of range", badPalette.bytes(), 2,
       {"palette colours out of range (above 63), drawn black: 5, 200"}},
      {"an animation without frames", badAnimation.bytes(), 0,
       {"graphic 1 (code 70000) has an impossible animation (0 frames); it and the rest of the file are not read"}},
      {"a size far beyond the file", huge.bytes(), 0,
       {"cut short inside graphic 1 (code 70000); it and the rest of the file are missing"}},
      {"more control points than the file holds", manyPointsBytes, 0,
       {"cut short inside graphic 1 (code 70000); it and the rest of the file are missing"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case is gzipped, and each still opens: the damage is only reported.
    const FpgCollection collection = read(gzipped(c.bytes));
    ASSERT_TRUE(collection.isOpen()) << collection.error().toStdString();
    EXPECT_EQ(collection.count(), c.kept);
    EXPECT_EQ(collection.problems(), c.problems);
  }
}

TEST_F(FpgCollectionTest, AnEmptyGraphicAndAnOutOfRangeColourStillDraw) {
  FpgFile file = eightBit();
  // 99 is out of range, so the arrow's two pixels come out black, 0.
  file.palette[3 * 4] = char(99);  // entry 4, used by the arrow
  // A zero width gives a graphic with no pixels rather than an error.
  file.graphics[0].width = 0;
  file.graphics[0].pixels.clear();
  const FpgCollection collection = read(file.bytes());
  ASSERT_EQ(collection.count(), 2u);
  EXPECT_TRUE(collection.pixels(0).empty());
  EXPECT_EQ(collection.pixels(1), (std::vector<std::uint16_t>{0, 0}));
}

TEST_F(FpgCollectionTest, AHostileNumberOfProblemsIsCounted) {
  FpgFile file = sixteenBit();
  // Each default entry is 0 × 0 with code 1, giving 500 empty graphics plus one repeated code.
  // That makes 501 problems: 20 listed and one line for the other 481.
  file.graphics.assign(500, FpgEntry{});  // 500 empty graphics, all code 1
  const QStringList problems = read(gzipped(file.bytes())).problems();
  ASSERT_EQ(problems.size(), 21);
  EXPECT_EQ(problems.last(), "and 481 more problems of these kinds");
}

TEST_F(FpgCollectionTest, FilesThatCannotBeReadSayWhy) {
  const QString fifo = dir.filePath(QStringLiteral("pipe.fpg"));
  // A named pipe, a link to a device and a folder are all refused as "not a file".
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString device = dir.filePath(QStringLiteral("zero.fpg"));
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.fpg")));
  // Two megabytes of zeros behind an 8-bit signature, read with a ceiling of one.
  const QByteArray bomb = gzipped(QByteArray("fpg\x1A\x0D\x0A\x00\x00", 8) + QByteArray(2 << 20, '\0'));

  const struct {
    const char* what;
    QString path;
    QString error;
  } cases[] = {
      {"missing", dir.filePath(QStringLiteral("missing.fpg")), "No such file or directory"},
      {"a folder", dir.filePath(QStringLiteral("folder.fpg")), "not a file"},
      {"a named pipe", fifo, "not a file"},
      {"a link to a device", device, "not a file"},
      {"a map", write(QStringLiteral("a.fpg"), gzipped(MapFile{}.bytes())),
       "not an FPG collection (it starts with neither \"fpg\" nor \"f16\")"},
      {"capital letters", write(QStringLiteral("b.fpg"), "FPG\x1A\x0D\x0A"),
       "not an FPG collection (it starts with neither \"fpg\" nor \"f16\")"},
      {"cut in the palette", write(QStringLiteral("c.fpg"), eightBit().bytes().left(500)),
       "cut short before the end of its palette"},
  };
  // A missing file reports the system's own message, and signatures are compared case by case, so
  // "FPG" fails.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const FpgCollection collection = FpgCollection::read(c.path);
    EXPECT_FALSE(collection.isOpen());
    EXPECT_EQ(collection.error(), c.error);
    // A refused file holds no graphics.
    EXPECT_EQ(collection.count(), 0u);
  }
  // 2 << 20 zero bytes unpack to 2 MB against a 1 MB ceiling, 1 << 20, so the file is refused
  // however small it is on disk.
  const FpgCollection capped = FpgCollection::read(write(QStringLiteral("bomb.fpg"), bomb), 1 << 20);
  EXPECT_FALSE(capped.isOpen());
  EXPECT_EQ(capped.error(), "holds more than 1 MB once unpacked; files that large are not opened");
}

TEST_F(FpgCollectionTest, AnAnimatedGraphicShowsItsFirstFrameAndTheNextGraphicFollows) {
  FpgFile file = sixteenBit();
  file.graphics[0].animated = true;
  file.graphics[0].frames = 2;
  file.graphics[0].sequenceLength = 3;
  // The second frame follows the first; bytes() writes frames, sequence length, 100 and three
  // sequence entries before the pixels.
  file.graphics[0].pixels += pixels16({1, 2, 3, 4});
  FpgEntry next;
  next.code = 8;
  next.width = 1;
  next.height = 1;
  next.pixels = pixels16({0x001F});
  file.graphics.push_back(next);
  const FpgCollection collection = read(file.bytes());
  ASSERT_EQ(collection.count(), 2u) << collection.problems().join('\n').toStdString();
  EXPECT_EQ(collection.graphics()[0].frames, 2);
  // pixels gives the first frame only, and the next graphic is found after all of the animation's
  // data.
  EXPECT_EQ(collection.pixels(0), (std::vector<std::uint16_t>{0x7C00, 0x03E0, 0x001F, 0}));
  EXPECT_EQ(collection.graphics()[1].code, 8);
  EXPECT_EQ(collection.pixels(1), (std::vector<std::uint16_t>{0x001F}));
}

TEST_F(FpgCollectionTest, ASampleReadsOnlyThePixelsItShows) {
  FpgFile file = sixteenBit();
  file.graphics[0].width = 4;
  file.graphics[0].height = 2;
  file.graphics[0].pixels = pixels16({0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007, 0x0008});
  const FpgCollection collection = read(file.bytes());
  // Sampling 4 × 2 down to 2 × 1 takes every second column of the top row, 1 and 3. Sampling to 8
  // × 2 repeats each pixel twice across, and the full size gives the graphic itself.
  EXPECT_EQ(collection.sampledPixels(0, 2, 1), (std::vector<std::uint16_t>{1, 3}));
  EXPECT_EQ(collection.sampledPixels(0, 8, 2),
            (std::vector<std::uint16_t>{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8}));
  EXPECT_EQ(collection.sampledPixels(0, 4, 2), collection.pixels(0));
}

TEST_F(FpgCollectionTest, ACodeGivesTheLastGraphicWithIt) {
  FpgFile file = eightBit();
  file.graphics[1].code = 7;
  const FpgCollection collection = read(file.bytes());
  // With both graphics at code 7, the later one, index 1, answers; code 3 no longer exists.
  EXPECT_EQ(collection.indexOfCode(7), 1u);
  EXPECT_EQ(collection.indexOfCode(3), std::nullopt);
}

}  // namespace
