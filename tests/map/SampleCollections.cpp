/*
 * Builds sample files for tests to load: a gzip 16-bit graphic collection whose entries are
 * painted with QPainter, and a gzip 8-bit font rendered from a system font. Each graphic is
 * painted into a transparent image by drawn, packed into 16-bit pixels by pixelsOf and stored in
 * an FpgEntry. FpgFile and FntFile then serialise the collection and the font, and gzipped wraps
 * each one. sampleCollectionCodes is a separate hand-kept list in file order.
 */
#include "map/SampleCollections.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <functional>

#include "map/GraphicFiles.h"
#include "map/MapFiles.h"

namespace {

// Stored as Fenix stores 16-bit pixels: 5-6-5, 0 where transparent, pure
// black nudged to the nearest colour that is not transparent.
QByteArray pixelsOf(const QImage& source) {
  // Converting to ARGB32 undoes the premultiplied alpha from drawn, so the channels read back are
  // the unscaled colours.
  const QImage image = source.convertToFormat(QImage::Format_ARGB32);
  std::vector<std::uint16_t> values;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      std::uint16_t v = 0;
      // Alpha at or above 128 counts as opaque; anything fainter becomes 0, the transparent value.
      if (qAlpha(c) >= 128) {
        // Takes the top 5 bits of red, 6 of green and 5 of blue: (255, 128, 0) gives 31 << 11 | 32
        // << 5 = 0xFC00.
        v = static_cast<std::uint16_t>(((qRed(c) >> 3) << 11) | ((qGreen(c) >> 2) << 5) | (qBlue(c) >> 3));
        // An opaque pixel below one step in every channel would read as 0, which means
        // transparent; 0x0821 is one step in each channel.
        if (v == 0) v = 0x0821;
      }
      values.push_back(v);
    }
  return pixels16(values);
}

FpgEntry drawn(int code, const char* description, const char* fileName, QSize size,
               const std::function<void(QPainter&)>& paint) {
  // The fill leaves every pixel the callback does not paint transparent, so pixelsOf stores it as
  // 0.
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  paint(painter);
  // The painter must end before the image is read, so that every stroke is in it.
  painter.end();
  FpgEntry entry;
  entry.code = code;
  entry.description = description;
  entry.fileName = fileName;
  entry.width = size.width();
  entry.height = size.height();
  entry.pixels = pixelsOf(image);
  return entry;
}

void explosion(QPainter& p, int ring) {
  QRadialGradient fire(QPointF(16, 16), 15);
  fire.setColorAt(0, QColor(255, 255, 200));
  // Ring 0 is a 10-pixel fireball; ring 1 is 15 pixels with less green (160 instead of 200) in the
  // middle band. The gradient fades to transparent at radius 15.
  fire.setColorAt(0.4, QColor(255, 200 - ring * 40, 40));
  fire.setColorAt(1, QColor(180, 30, 0, 0));
  p.setBrush(fire);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(16, 16), 10 + ring * 5, 10 + ring * 5);
}

void tile(QPainter& p, QColor base, QColor detail) {
  p.fillRect(0, 0, 32, 32, base);
  p.setPen(detail);
  // Detail strokes start every 6 pixels from x = 0 to 30, each rising from the bottom edge to
  // height 24 - i % 5.
  for (int i = 0; i < 32; i += 6) p.drawLine(i, 32, i + 3, 24 - (i % 5));
}

}  // namespace

QByteArray sampleCollection() {
  FpgFile file;
  file.depth = 16;
  FpgEntry ship = drawn(1, "player ship", "ship.map", {48, 40}, [](QPainter& p) {
    QPainterPath hull;
    hull.moveTo(24, 1);
    hull.lineTo(46, 36);
    hull.lineTo(24, 29);
    hull.lineTo(2, 36);
    hull.closeSubpath();
    QLinearGradient metal(0, 0, 0, 40);
    metal.setColorAt(0, QColor(220, 230, 245));
    metal.setColorAt(1, QColor(70, 90, 140));
    p.setBrush(metal);
    p.setPen(QPen(QColor(30, 40, 80), 1.5));
    p.drawPath(hull);
    p.setBrush(QColor(90, 200, 255));
    p.drawEllipse(QPointF(24, 17), 4, 7);
    p.setBrush(QColor(255, 150, 30));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(24, 36), 5, 3);
  });
  // Point 0 sits mid-hull, 1 near the nose tip and 3 in the exhaust glow at the rear.
  ship.points = {{24, 20}, {24, 2}, {-1, -1}, {24, 38}};
  // This order is the file order, with code 5 after 40; sampleCollectionCodes must list the codes
  // the same way.
  file.graphics = {
      ship,
      drawn(2, "enemy saucer", "saucer.map", {40, 24}, [](QPainter& p) {
        p.setBrush(QColor(120, 220, 120));
        p.setPen(QPen(QColor(20, 90, 30), 1.5));
        p.drawEllipse(QRectF(2, 10, 36, 12));
        p.setBrush(QColor(200, 255, 220, 230));
        p.drawEllipse(QRectF(12, 2, 16, 14));
      }),
      drawn(3, "laser bolt", "bolt.map", {6, 14}, [](QPainter& p) {
        p.setBrush(QColor(255, 80, 80));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(1, 0, 4, 14), 2, 2);
      }),
      drawn(10, "explosion 1", "exp1.map", {32, 32}, [](QPainter& p) { explosion(p, 0); }),
      drawn(11, "explosion 2", "exp2.map", {32, 32}, [](QPainter& p) { explosion(p, 1); }),
      drawn(20, "grass tile", "grass.map", {32, 32}, [](QPainter& p) { tile(p, QColor(60, 150, 50), QColor(110, 200, 80)); }),
      drawn(21, "water tile", "water.map", {32, 32}, [](QPainter& p) { tile(p, QColor(40, 90, 200), QColor(140, 190, 255)); }),
      drawn(30, "heart", "heart.map", {16, 16}, [](QPainter& p) {
        QPainterPath heart;
        heart.moveTo(8, 15);
        heart.cubicTo(-4, 6, 3, -2, 8, 4);
        heart.cubicTo(13, -2, 20, 6, 8, 15);
        p.setBrush(QColor(230, 40, 70));
        p.setPen(Qt::NoPen);
        p.drawPath(heart);
      }),
      drawn(40, "coin", "coin.map", {16, 16}, [](QPainter& p) {
        p.setBrush(QColor(250, 200, 40));
        p.setPen(QPen(QColor(160, 110, 0), 1.5));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
      }),
      drawn(5, "boss cruiser", "boss.map", {96, 72}, [](QPainter& p) {
        QLinearGradient hull(0, 0, 96, 0);
        hull.setColorAt(0, QColor(120, 40, 60));
        hull.setColorAt(0.5, QColor(230, 90, 110));
        hull.setColorAt(1, QColor(120, 40, 60));
        p.setBrush(hull);
        p.setPen(QPen(QColor(60, 10, 20), 2));
        p.drawRoundedRect(QRectF(4, 16, 88, 40), 18, 18);
        p.setBrush(QColor(255, 230, 120));
        // Three portholes, at x = 20, 40 and 60.
        for (int x = 20; x < 80; x += 20) p.drawEllipse(QPointF(x, 36), 5, 5);
      }),
      drawn(100, "title logo", "logo.map", {160, 40}, [](QPainter& p) {
        QLinearGradient sky(0, 0, 0, 40);
        sky.setColorAt(0, QColor(255, 210, 60));
        sky.setColorAt(1, QColor(230, 70, 30));
        p.setBrush(sky);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(0, 0, 160, 40), 8, 8);
        QFont font = p.font();
        font.setPixelSize(24);
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(60, 20, 10));
        p.drawText(QRectF(0, 0, 160, 40), Qt::AlignCenter, QStringLiteral("STAR RAID"));
      }),
  };
  // FpgFile writes the entries at depth 16, and the result is one gzip member.
  return gzipped(file.bytes());
}

// Kept by hand in the order of file.graphics above; adding, removing or reordering a graphic means
// changing this list too.
QList<int> sampleCollectionCodes() { return {1, 2, 3, 10, 11, 20, 21, 30, 40, 5, 100}; }

QByteArray sampleFont() {
  FntFile font;
  font.depthByte = 8;
  std::vector<std::array<unsigned char, 3>> palette{{0, 0, 0}};
  // Entries 1 to 7 climb from 21 to 63 on the 6-bit scale. 15 + level * 48 / 7 uses integer
  // division, so level 1 gives 15 + 6 and level 7 gives 15 + 48.
  for (int level = 1; level < 8; ++level) {
    const auto v = static_cast<unsigned char>(15 + level * 48 / 7);
    palette.push_back({v, v, v});
  }
  font.palette = paletteOf(palette);
  QFont face(QStringLiteral("DejaVu Sans"));
  face.setPixelSize(14);
  const QFontMetrics metrics(face);
  // Every glyph has the same height, ascent plus descent, and its own width.
  const int height = metrics.ascent() + metrics.descent();
  for (int c = 33; c < 256; ++c) {
    // Codes 127 to 191 are skipped, leaving 94 characters from 33 to 126 and 64 from 192 to 255.
    if (c >= 127 && c < 192) continue;
    // c is taken as a Unicode code point; for 192 to 255 these are the Latin-1 accented letters.
    const QChar character = QChar(static_cast<char16_t>(c));
    // A glyph is at least 1 pixel wide, so a character with no advance still gets an image.
    const int width = std::max(1, metrics.horizontalAdvance(character));
    QImage image(width, height, QImage::Format_Grayscale8);
    image.fill(0);
    QPainter painter(&image);
    painter.setFont(face);
    painter.setPen(Qt::white);
    // Drawn white on black with the baseline at y = ascent, so each grey value is how much of that
    // pixel the character covers.
    painter.drawText(0, metrics.ascent(), QString(character));
    painter.end();
    QByteArray pixels;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) pixels += static_cast<char>((image.pixelColor(x, y).value() * 7 + 127) / 255);
    font.glyphs[c] = {width, height, width + 1, 0, pixels};
  }
  return gzipped(font.bytes());
}
