// Collections and fonts written by the Fenix toolchain itself (fenix-map,
// fenix-fpg, the interpreter's save_fnt) read as the toolchain's own lister
// reads them. Skipped, saying why, where the toolchain is not installed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <zlib.h>

#include "map/FntFont.h"
#include "map/FpgCollection.h"
#include "map/MapFiles.h"

namespace {

// PNG stores lengths, sizes and checksums most significant byte first: 6 becomes 00 00 00 06.
QByteArray bigEndian32(quint32 value) {
  QByteArray out(4, '\0');
  qToBigEndian(value, out.data());
  return out;
}

QByteArray pngChunk(const char* type, const QByteArray& data) {
  const QByteArray typed = QByteArray(type, 4) + data;
  // The chunk CRC covers the type and the data but not the length, which counts the data bytes
  // only.
  const auto crc = static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), static_cast<uInt>(typed.size())));
  return bigEndian32(static_cast<quint32>(data.size())) + typed + bigEndian32(crc);
}

// A paletted PNG (colour type 3) when `palette` is given, else RGB (type 2);
// `rows` holds the pixel bytes of each row.
QByteArray png(int width, const QList<QByteArray>& rows, const QByteArray& palette = {}) {
  QByteArray raw;
  // Each row starts with filter byte 0, so the rows go into the stream unchanged; a paletted row
  // needs width bytes and an RGB row three per pixel, which the callers must supply.
  for (const QByteArray& row : rows) raw += '\0' + row;
  // compressBound gives room for the worst case; compress sets size to what it wrote and the
  // buffer is cut to it. Its zlib stream is the form IDAT holds.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  QByteArray packed(static_cast<qsizetype>(size), '\0');
  compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.constData()),
           static_cast<uLong>(raw.size()));
  packed.resize(static_cast<qsizetype>(size));
  QByteArray header = bigEndian32(static_cast<quint32>(width)) + bigEndian32(static_cast<quint32>(rows.size()));
  // Bit depth 8, colour type 3 with a palette or 2 without, then compression, filter and interlace
  // all 0.
  header += QByteArray(1, 8) + QByteArray(1, palette.isEmpty() ? 2 : 3) + QByteArray(3, '\0');
  QByteArray out("\x89PNG\r\n\x1a\n", 8);
  out += pngChunk("IHDR", header);
  // PLTE must come before IDAT when the image is paletted.
  if (!palette.isEmpty()) out += pngChunk("PLTE", palette);
  return out + pngChunk("IDAT", packed) + pngChunk("IEND", {});
}

class FenixToolFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp skips the whole test when any of the four tools is not found on the search
    // path.
    for (const char* tool : {"fenix-map", "fenix-fpg", "fenix-fxc", "fenix-fxi"})
      if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
        GTEST_SKIP() << tool << " is not installed (Debian's fenix package)";
  }

  QString run(const QString& tool, const QStringList& args) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Dummy SDL drivers let the tools and the interpreter run with no display or sound device.
    env.insert(QStringLiteral("SDL_VIDEODRIVER"), QStringLiteral("dummy"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    process.setProcessEnvironment(env);
    // Relative names such as tile.png resolve in the test's folder, and outputs land there too.
    process.setWorkingDirectory(dir.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tool, args);
    // A tool that outlasts two minutes fails the test, but its output so far is still returned,
    // with stdout and stderr merged into one stream.
    EXPECT_TRUE(process.waitForFinished(120000)) << tool.toStdString();
    return QString::fromLocal8Bit(process.readAll());
  }
  void write(const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  // What `fenix-fpg -l -v` lists: per graphic, code, file name,
  // description, size and the control points it names.
  QStringList listed(const QString& fpg) {
    QStringList lines;
    // Captures code, file name (possibly empty), description, width and height; the description is
    // matched lazily up to the whitespace before #, so its trailing spaces are not kept.
    static const QRegularExpression graphic(QStringLiteral("^\\s*(\\d+): (\\S*)\\s+(.*?)\\s+#\\s+(\\d+)x(\\d+)"));
    static const QRegularExpression point(QStringLiteral("^\\s*CPOINT (\\d+): (-?\\d+), (-?\\d+)"));
    for (const QString& line : run(QStringLiteral("fenix-fpg"), {"-l", "-v", fpg}).split('\n')) {
      // Both patterns are formatted exactly as described() formats the reader's view, so the two
      // lists compare line by line; lines matching neither pattern are dropped.
      if (const auto m = graphic.match(line); m.hasMatch())
        lines << QStringLiteral("%1 %2 '%3' %4x%5").arg(m.captured(1), m.captured(2), m.captured(3), m.captured(4), m.captured(5));
      else if (const auto p = point.match(line); p.hasMatch())
        lines << QStringLiteral("  point %1: %2, %3").arg(p.captured(1), p.captured(2), p.captured(3));
    }
    return lines;
  }
  // The same from our reader.
  static QStringList described(const FpgCollection& collection) {
    QStringList lines;
    for (std::size_t i = 0; i < collection.count(); ++i) {
      const FpgGraphic& g = collection.graphics()[i];
      lines << QStringLiteral("%1 %2 '%3' %4x%5")
                   .arg(g.code)
                   .arg(collection.fileName(i), collection.description(i))
                   .arg(g.width)
                   .arg(g.height);
      const std::vector<FpgControlPoint> points = collection.controlPoints(i);
      // Only defined points are listed, numbered by their slot, as the tool numbers its CPOINT
      // lines.
      for (std::size_t n = 0; n < points.size(); ++n)
        if (points[n].isDefined()) lines << QStringLiteral("  point %1: %2, %3").arg(n).arg(points[n].x).arg(points[n].y);
    }
    return lines;
  }

  // Each test gets its own temporary folder, removed with the fixture.
  QTemporaryDir dir;
};

TEST_F(FenixToolFiles, CollectionsOfBothDepthsReadAsFenixListsThem) {
  // Palette: 0 black, 1 red, 2 green, 3 blue.
  QByteArray palette("\0\0\0\xff\0\0\0\xff\0\0\0\xff", 12);
  // Entries 4 to 255 are greys, so the palette holds all 256 colours in 768 bytes.
  for (int i = 4; i < 256; ++i) palette += QByteArray(3, static_cast<char>(i));
  // A 6 × 4 paletted tile whose colour indices shift by one each row.
  write("tile.png", png(6,
                        {QByteArray("\x01\x02\x03\x00\x01\x02", 6), QByteArray("\x02\x03\x00\x01\x02\x03", 6),
                         QByteArray("\x03\x00\x01\x02\x03\x00", 6), QByteArray("\x00\x01\x02\x03\x00\x01", 6)},
                        palette));
  write("arrow.png", png(3, {QByteArray("\x00\x01\x00", 3), QByteArray("\x01\x01\x01", 3)}, palette));
  // A 2 × 2 RGB ship: red, green, blue and opaque black.
  write("ship.png", png(2, {QByteArray("\xff\x00\x00\x00\xff\x00", 6), QByteArray("\x00\x00\xff\x00\x00\x00", 6)}));
  run("fenix-map", {"-m", "tile.png", "+id=7", "+name=tile", "+3=[5,1]"});
  run("fenix-map", {"-m", "arrow.png", "+id=3", "+name=arrow"});
  // -o makes an empty 8-bit collection with the palette of the map it names.
  run("fenix-fpg", {"-o", "eight.fpg", "tile.map"});
  // Graphics are appended in this order, so index 0 is the tile and index 1 the arrow.
  run("fenix-fpg", {"-a", "eight.fpg", "tile.map"});
  run("fenix-fpg", {"-a", "eight.fpg", "arrow.map"});
  run("fenix-map", {"-m", "ship.png", "+id=12", "+name=ship"});
  run("fenix-fpg", {"-n", "sixteen.fpg", "ship.map"});

  const FpgCollection eight = FpgCollection::read(dir.filePath("eight.fpg"));
  ASSERT_TRUE(eight.isOpen()) << eight.error().toStdString();
  EXPECT_TRUE(eight.problems().isEmpty()) << eight.problems().join('\n').toStdString();
  EXPECT_EQ(eight.depth(), 8);
  ASSERT_EQ(eight.count(), 2u);
  EXPECT_EQ(described(eight), listed("eight.fpg"));
  EXPECT_FALSE(eight.controlPoints(0).at(0).isDefined());
  // Five bits a channel: full red is 31 << 10, green 31 << 5, blue 31.
  const std::uint16_t red = 0x7C00, green = 0x03E0, blue = 0x001F;
  // A one-row sample of the four-row tile shows its top row, 01 02 03 00 01 02, and index 0 gives
  // 0.
  EXPECT_EQ(eight.sampledPixels(0, 6, 1), (std::vector<std::uint16_t>{red, green, blue, 0, red, green}));
  // The arrow's rows are 00 01 00 and 01 01 01.
  EXPECT_EQ(eight.pixels(1), (std::vector<std::uint16_t>{0, red, 0, red, red, red}));

  // The tools write gzip; a wrong CRC after complete data still reads.
  QFile file(dir.filePath("sixteen.fpg"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray stored = file.readAll();
  // 1F 8B opens a gzip member.
  ASSERT_TRUE(stored.startsWith("\x1f\x8b"));
  write("sixteen-bad-crc.fpg", withBadCrc(stored));
  for (const char* name : {"sixteen.fpg", "sixteen-bad-crc.fpg"}) {
    SCOPED_TRACE(name);
    const FpgCollection sixteen = FpgCollection::read(dir.filePath(name));
    ASSERT_TRUE(sixteen.isOpen()) << sixteen.error().toStdString();
    EXPECT_EQ(sixteen.depth(), 16);
    // The damaged copy is checked against the tool's listing of the intact file, so it must read
    // identically.
    EXPECT_EQ(described(sixteen), listed("sixteen.fpg"));
    ASSERT_EQ(sixteen.count(), 1u);
    // fenix-map keeps colour 0 for transparency: opaque black becomes the nearest other colour.
    EXPECT_EQ(sixteen.pixels(0), (std::vector<std::uint16_t>{red, green, blue, 1}));
  }
}

TEST_F(FenixToolFiles, TheInterpretersSystemFontReads) {
  write("font.prg", "program savefont;\nbegin\n  save_fnt(0, \"system.fnt\");\nend\n");
  run("fenix-fxc", {"font.prg"});
  // The compiled font.dcb is run by the interpreter, whose save_fnt(0, ...) writes system.fnt in
  // the test's folder.
  run("fenix-fxi", {"font.dcb"});
  const FntFont font = FntFont::read(dir.filePath("system.fnt"));
  ASSERT_TRUE(font.isOpen()) << font.error().toStdString();
  EXPECT_TRUE(font.problems().isEmpty());
  EXPECT_EQ(font.layout(), "fnx");
  EXPECT_EQ(font.depth(), 1);
  // glyphs() is indexed by character code, 65 for A.
  const FntGlyph& a = font.glyphs()['A'];
  ASSERT_TRUE(a.drawable);
  ASSERT_EQ(a.width, 8);
  ASSERT_EQ(a.height, 8);
  const std::vector<std::uint16_t> pixels = font.sampledPixels('A', 8, 8);
  QStringList rows;
  for (int y = 0; y < 8; ++y) {
    QString row;
    // Any non-zero pixel counts as ink; an 8 × 8 sample of an 8 × 8 glyph is the glyph itself.
    for (int x = 0; x < 8; ++x) row += pixels[static_cast<std::size_t>(y * 8 + x)] ? '#' : '.';
    rows << row;
  }
  EXPECT_EQ(rows, (QStringList{"........", ".#####..", "##...##.", "##...##.", "#######.", "##...##.", "##...##.",
                               "........"}));
}

}  // namespace
