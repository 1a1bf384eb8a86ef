/*
 * Builds an FPG collection in memory with FpgFile and writes its bytes to a scratch folder,
 * gzipped, cut short or with a bad gzip checksum, then runs corvane-cli fpg list and fpg png on
 * it. The tests check the text and JSON listings, the colours of the written PNG, the warning for
 * a damaged file, refusal of a MAP file, and usage exit codes.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "map/GraphicFiles.h"
#include "map/MapFiles.h"
#include "support/ScratchFolder.h"
#include "tools/CliRunner.h"

namespace {

class FpgCli : public ::testing::Test {
 protected:
  // Palette 1 red, 2 (10, 20, 30). The tile: red, black, slate; black, slate, red.
  static FpgFile collection() {
    FpgFile file;
    // Components run from 0 to 63; 63 comes out as 255 in the PNG, and index 0 is black.
    file.palette = paletteOf({{0, 0, 0}, {63, 0, 0}, {10, 20, 30}});
    FpgEntry tile;
    tile.code = 70000;
    // Text stops at the NUL and 0xFA is shown as ú, so the listings expect only "Menú".
    tile.description = QByteArray("Men\xfa\0junk", 9);
    tile.fileName = "menu.map";
    tile.width = 3;
    tile.height = 2;
    tile.points = {{1, 0}, {-1, -1}, {2, 1}};
    tile.pixels = QByteArray("\x01\x00\x02\x00\x02\x01", 6);
    FpgEntry dot;
    dot.code = 4;
    dot.width = 1;
    dot.height = 1;
    dot.pixels = QByteArray("\x01", 1);
    // The tile comes first, so the listing order, 70000 then 4, shows file order rather than order
    // by code.
    file.graphics = {tile, dot};
    return file;
  }

  ScratchFolder dir;
};

TEST_F(FpgCli, ListPrintsEveryGraphicInFileOrder) {
  const QString fpg = dir.write(QStringLiteral("menu.fpg"), gzipped(collection().bytes()));
  const CliRun json = runCli({"fpg", "list", fpg, "--json"});
  EXPECT_EQ(json.exitCode, 0) << json.err.toStdString();
  EXPECT_TRUE(json.err.isEmpty());
  EXPECT_EQ(QString::fromUtf8(json.out),
            QString::fromUtf8("[{\"code\": 70000, \"description\": \"Menú\", \"fileName\": \"menu.map\", \"width\": 3, "
                              "\"height\": 2, \"depth\": 8, \"controlPoints\": [[1, 0], [-1, -1], [2, 1]]}, "
                              "{\"code\": 4, \"description\": \"\", \"fileName\": \"\", \"width\": 1, \"height\": 1, "
                              "\"depth\": 8, \"controlPoints\": []}]\n"));
  const CliRun text = runCli({"fpg", "list", fpg});
  EXPECT_EQ(text.exitCode, 0);
  // Fields are tab-separated; an empty description, file name and point list still take their
  // tabs, as the second line shows.
  EXPECT_EQ(QString::fromUtf8(text.out), QString::fromUtf8("70000\t3x2\t8\tMenú\tmenu.map\t(1, 0) (-1, -1) (2, 1)\n"
                                                           "4\t1x1\t8\t\t\t\n"));
}

TEST_F(FpgCli, ADamagedCollectionListsItsWholeGraphicsAndSaysWhatIsWrong) {
  const QByteArray bytes = collection().bytes();
  // Dropping the last byte cuts into the second graphic, so the first is still listed, the exit
  // code stays 0, and the problem goes to stderr.
  const QString fpg = dir.write(QStringLiteral("cut.fpg"), bytes.left(bytes.size() - 1));
  const CliRun run = runCli({"fpg", "list", fpg});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.out.startsWith("70000\t")) << run.out.toStdString();
  EXPECT_EQ(run.out.count('\n'), 1);
  EXPECT_EQ(QString::fromUtf8(run.err), fpg + ": cut short inside graphic 2 (code 4); it and the rest of the file are missing\n");

  // A MAP file under an .fpg name is refused by both commands with exit code 1 and nothing on
  // stdout.
  const QString map = dir.write(QStringLiteral("a.fpg"), gzipped(MapFile{}.bytes()));
  for (const QStringList& args : {QStringList{"fpg", "list", map}, QStringList{"fpg", "png", map, "1", dir.file("x.png")}}) {
    const CliRun refused = runCli(args);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(QString::fromUtf8(refused.err),
              map + ": not an FPG collection (it starts with neither \"fpg\" nor \"f16\")\n");
    EXPECT_TRUE(refused.out.isEmpty());
  }
}

TEST_F(FpgCli, PngDrawsTheGraphicOfACodeAsTheViewDoes) {
  // A wrong gzip checksum must not stop the collection from loading.
  const QString fpg = dir.write(QStringLiteral("menu.fpg"), withBadCrc(gzipped(collection().bytes())));
  const QString out = dir.file(QStringLiteral("out.png"));
  const QRgb red = 0xFFFF0000, black = 0xFF000000;
  // The expected colour halves the palette's 10, 20, 30 to 5, 10, 15 and widens each by shifting
  // left 3 and copying its top two bits into the low ones: 5 gives 40|1 = 41, 10 gives 82, 15
  // gives 123; 63 gives 248|7 = 255, the red.
  const QRgb slate = qRgb((5 << 3) | (5 >> 2), (10 << 3) | (10 >> 2), (15 << 3) | (15 >> 2));
  ASSERT_EQ(runCli({"fpg", "png", fpg, "70000", out}).exitCode, 0);
  QImage image(out);
  ASSERT_EQ(image.size(), QSize(3, 2));
  EXPECT_EQ(image.pixel(0, 0), red);
  EXPECT_EQ(image.pixel(1, 0), black);
  EXPECT_EQ(image.pixel(2, 0), slate);
  EXPECT_EQ(image.pixel(2, 1), red);

  // Zoom 2 makes each pixel 2x2, so (1, 1) is still red, (2, 0) is the black pixel made
  // transparent, and (5, 3) is the bottom-right red.
  ASSERT_EQ(runCli({"fpg", "png", fpg, "70000", out, "--transparent", "--zoom", "2"}).exitCode, 0);
  image.load(out);
  ASSERT_EQ(image.size(), QSize(6, 4));
  EXPECT_EQ(image.pixel(1, 1), red);
  EXPECT_EQ(qAlpha(image.pixel(2, 0)), 0);
  EXPECT_EQ(image.pixel(5, 3), red);

  // A code absent from the collection fails with exit 1, while a non-numeric code or a zoom out of
  // range is a usage error, exit 2.
  const CliRun missing = runCli({"fpg", "png", fpg, "5", out});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(QString::fromUtf8(missing.err), fpg + ": no graphic has the code 5\n");
  EXPECT_EQ(runCli({"fpg", "png", fpg, "five", out}).exitCode, 2);
  EXPECT_EQ(runCli({"fpg", "png", fpg, "4", out, "--zoom", "9"}).exitCode, 2);
}

TEST_F(FpgCli, HelpNamesBothCommands) {
  const CliRun group = runCli({"fpg", "--help"});
  EXPECT_EQ(group.exitCode, 0);
  EXPECT_TRUE(group.out.contains("list")) << group.out.toStdString();
  EXPECT_TRUE(group.out.contains("png"));
  const CliRun png = runCli({"fpg", "png", "--help"});
  EXPECT_TRUE(png.out.contains("Usage: corvane-cli fpg png FILE CODE OUT.png [--transparent] [--zoom Z]"))
      << png.out.toStdString();
}

}  // namespace
