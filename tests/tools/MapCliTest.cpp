/*
 * Writes a gzipped 3x2 animated MAP built with MapFile to a scratch folder and runs corvane-cli
 * map info and map png on it. The tests check the header in JSON and text, the load messages for
 * missing, foreign and non-regular files, the PNG's colours with transparency and zoom, and the
 * accepted zoom range.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "map/MapFiles.h"
#include "support/SpecialFiles.h"
#include "support/ScratchFolder.h"
#include "tools/CliRunner.h"

namespace {

class MapCli : public ::testing::Test {
 protected:
  // A 3x2 paletted map: red, black, a grey-blue; then black, white, red.
  QString paletted() {
    MapFile file;
    file.width = 3;
    file.height = 2;
    file.code = 70000;
    // The name stops at the NUL, so info reports "tile".
    file.name = QByteArray("tile\0junk", 9);
    // Index 3 is 63, 63, 63, the white in the second row.
    file.palette = paletteOf({{0, 0, 0}, {63, 0, 0}, {10, 20, 30}, {63, 63, 63}});
    file.points = {{1, 0}, {-1, -1}};
    file.animated = true;
    file.frames = 2;
    file.sequenceLength = 2;
    file.speed = 25;
    // Twelve bytes make two 3x2 frames; the second frame is all index 0, and the PNG checks show
    // only the first is drawn.
    file.pixels = QByteArray("\x01\x00\x02\x00\x03\x01" "\x00\x00\x00\x00\x00\x00", 12);
    return dir.write(QStringLiteral("tile.map"), gzipped(file.bytes()));
  }

  ScratchFolder dir;
};

TEST_F(MapCli, InfoPrintsTheHeader) {
  const QString map = paletted();
  const CliRun json = runCli({"map", "info", map, "--json"});
  EXPECT_EQ(json.exitCode, 0) << json.err.toStdString();
  EXPECT_EQ(json.out,
            "{\"width\": 3, \"height\": 2, \"code\": 70000, \"name\": \"tile\", \"depth\": 8, "
            "\"controlPoints\": [[1, 0], [-1, -1]], \"frames\": 2, \"sequenceLength\": 2, \"speed\": 25}\n");

  const CliRun text = runCli({"map", "info", map});
  EXPECT_EQ(text.exitCode, 0);
  EXPECT_TRUE(text.out.contains("controlPoints: (1, 0) (-1, -1)\n")) << text.out.toStdString();
}

TEST_F(MapCli, LoadErrorsAreTheIdesMessages) {
  const QString missing = dir.file(QStringLiteral("missing.map"));
  // This file starts like an FPG rather than a MAP, and a FIFO is not a regular file; each is
  // rejected by both commands with the path, the message, exit 1 and empty stdout.
  const QString other = dir.write(QStringLiteral("other.map"), "fpg\x1a\x0d\x0a\0\0 and more");
  const QString fifo = dir.file(QStringLiteral("fifo.map"));
  ASSERT_TRUE(specialfiles::makeFifo(fifo));
  for (const auto& [file, message] : {std::pair{missing, QStringLiteral("fichero no encontrado")},
                                     std::pair{other, QStringLiteral("no es un fichero de tipo compatible")},
                                     std::pair{fifo, QStringLiteral("not a file")}}) {
    for (const QStringList& args : {QStringList{"map", "info", file}, QStringList{"map", "png", file, dir.file("x.png")}}) {
      const CliRun run = runCli(args);
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_EQ(QString::fromUtf8(run.err), file + ": " + message + '\n');
      EXPECT_TRUE(run.out.isEmpty());
    }
  }
}

TEST_F(MapCli, PngShowsThePixelsAsTheViewDraws) {
  const QString map = paletted();
  const QString out = dir.file(QStringLiteral("out.png"));
  const QRgb red = 0xFFFF0000, black = 0xFF000000, white = 0xFFFFFFFF;
  // Palette 10, 20, 30 is expected as 41, 82, 123: each halved to 5 bits, then widened by shifting
  // left 3 and repeating its top two bits.
  const QRgb greyBlue = qRgb((5 << 3) | (5 >> 2), (10 << 3) | (10 >> 2), (15 << 3) | (15 >> 2));

  ASSERT_EQ(runCli({"map", "png", map, out}).exitCode, 0);
  QImage image(out);
  ASSERT_EQ(image.size(), QSize(3, 2));
  EXPECT_EQ(image.pixel(0, 0), red);
  EXPECT_EQ(image.pixel(1, 0), black);
  EXPECT_EQ(image.pixel(2, 0), greyBlue);
  EXPECT_EQ(image.pixel(1, 1), white);

  // At zoom 2, image (2, 0) and (3, 1) come from the black source pixel (1, 0), now transparent;
  // (5, 1) from (2, 0); (3, 3) from the white (1, 1).
  ASSERT_EQ(runCli({"map", "png", map, out, "--transparent", "--zoom", "2"}).exitCode, 0);
  image.load(out);
  ASSERT_EQ(image.size(), QSize(6, 4));
  EXPECT_EQ(image.pixel(1, 1), red);
  EXPECT_EQ(qAlpha(image.pixel(2, 0)), 0);
  EXPECT_EQ(qAlpha(image.pixel(3, 1)), 0);
  EXPECT_EQ(image.pixel(5, 1), greyBlue);
  EXPECT_EQ(image.pixel(3, 3), white);

  // Zoom 0.5 turns 3x2 into 2x1, so the width of 1.5 pixels comes out as 2.
  ASSERT_EQ(runCli({"map", "png", map, out, "--zoom", "0.5"}).exitCode, 0);
  EXPECT_EQ(QImage(out).size(), QSize(2, 1));
}

TEST_F(MapCli, ZoomOutsideTheViewsLimitsIsAUsageError) {
  const QString map = paletted();
  // 0.05 and 9 lie outside the accepted range and big is not a number; each gives exit 2 with no
  // file written.
  for (const char* zoom : {"0.05", "9", "big"}) {
    const CliRun run = runCli({"map", "png", map, dir.file("z.png"), "--zoom", zoom});
    EXPECT_EQ(run.exitCode, 2) << zoom;
    EXPECT_FALSE(QFile::exists(dir.file("z.png")));
  }
}

}  // namespace
