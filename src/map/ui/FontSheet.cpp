/*
 * Builds and paints a font's sample sheet. showFont turns each drawable glyph into an image,
 * shrunk by sampling when it is larger than 256 pixels on either side, records the largest glyph
 * and picks a scale; layOut then derives the sample band, the table cells and the widget's size
 * from that glyph size, the scale and the widget font. paintEvent draws the sample lines,
 * advancing by each character's width, and then the table cells that the repaint touches. showFont
 * must run before anything is drawn, because paintEvent does nothing without a font.
 */
#include "map/ui/FontSheet.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "base/Cp1252.h"
#include "base/ProgramFolder.h"
#include "map/ColourTables.h"

namespace {

constexpr int kMargin = 8;
constexpr int kGap = 6;
// A glyph larger than this is drawn from a sample of its pixels.
constexpr int kLargestDrawn = 256;

// Colour 0 becomes fully transparent and every other colour goes through argbOf555. `pixels` must
// hold at least width × height values, row by row.
QImage imageOf(const std::vector<std::uint16_t>& pixels, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < size.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const std::uint16_t* source = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width());
    for (int x = 0; x < size.width(); ++x) line[x] = source[x] == 0 ? 0 : argbOf555(source[x]);
  }
  return image;
}

// Keeps the aspect ratio and never goes below one pixel. For example, 512×128 becomes 256×64, and
// 1000×2 becomes 256×1 because 2 × 256 / 1000 rounds down to 0.
QSize drawnSize(int width, int height) {
  const int longest = std::max(width, height);
  if (longest <= kLargestDrawn) return {width, height};
  return {std::max(1, width * kLargestDrawn / longest), std::max(1, height * kLargestDrawn / longest)};
}

}  // namespace

FontSheet::FontSheet(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("fontSheet"));
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

const QStringList& FontSheet::sampleLines() {
  static const QStringList lines = {QStringLiteral("The quick brown fox jumps over the lazy dog"),
                                    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789"),
                                    QStringLiteral("abcdefghijklmnopqrstuvwxyz .,:;!?()+-*/=")};
  return lines;
}

void FontSheet::showFont(const FntFont& font) {
  font_ = &font;
  // Starts at 1×1, so an empty font still gives a cell and a line height above zero.
  largest_ = QSize(1, 1);
  for (int c = 0; c < FntFont::kCharacters; ++c) {
    const FntGlyph& glyph = font.glyphs()[static_cast<std::size_t>(c)];
    // Cleared first, so a character that is no longer drawable cannot keep an image from an
    // earlier font.
    glyphs_[static_cast<std::size_t>(c)] = QImage();
    if (!glyph.drawable) continue;
    const QSize size = drawnSize(glyph.width, glyph.height);
    glyphs_[static_cast<std::size_t>(c)] = imageOf(font.sampledPixels(c, size.width(), size.height()), size);
    largest_ = largest_.expandedTo(size);
  }
  const int tallest = largest_.height();
  // Small fonts get a larger scale. A tallest glyph of 8 gives 3, 16 gives 2 and 30 gives 1.
  scale_ = tallest <= 10 ? 3 : tallest <= 24 ? 2 : 1;
  layOut();
}

void FontSheet::setScale(int scale) {
  // Every size on the sheet depends on the scale, so the layout is worked out again.
  scale_ = std::clamp(scale, 1, kMaxScale);
  layOut();
}

void FontSheet::setTransparent(bool value) {
  transparent_ = value;
  update();
}

// Unscaled. A positive advance from the font is capped at 256 to match the drawn glyphs. Without
// one, the advance is the width of the drawn image.
int FontSheet::advanceOf(int character) const {
  const FntGlyph& glyph = font_->glyphs()[static_cast<std::size_t>(character)];
  if (glyph.xAdvance > 0) return std::min(glyph.xAdvance, kLargestDrawn);
  if (glyph.drawable) return glyphs_[static_cast<std::size_t>(character)].width();
  // A space the font leaves empty still separates words.
  return std::max(1, largest_.width() / 2);
}

void FontSheet::layOut() {
  sampleTop_ = kMargin;
  sampleWidth_ = 0;
  if (font_) {
    for (const QString& line : sampleLines()) {
      int width = 0;
      // cp1252 encoding gives one byte for each character, and that byte is the glyph index.
      for (char c : cp1252::encode(line)) width += advanceOf(static_cast<unsigned char>(c));
      sampleWidth_ = std::max(sampleWidth_, width * scale_ + 2 * kGap);
    }
  }
  // The +2 leaves one unscaled pixel above and below each line. paintEvent starts its first line
  // one scaled pixel down.
  const int lineHeight = (largest_.height() + 2) * scale_;
  sampleHeight_ = static_cast<int>(sampleLines().size()) * lineHeight + 2 * kGap;
  tableTop_ = sampleTop_ + sampleHeight_ + 2 * kMargin;
  const QFontMetrics metrics(font());
  // The width always leaves room for the three-digit label "255", even when the glyphs are narrow.
  cell_ = QSize(std::max(largest_.width() * scale_, metrics.horizontalAdvance(QStringLiteral("255"))) + 2 * kGap,
                metrics.height() + largest_.height() * scale_ + 2 * kGap);
  updateGeometry();
  // Resizes the widget to its hint, so changing the scale or the font changes its real size and
  // not only the hint.
  resize(sizeHint());
  update();
}

QSize FontSheet::sizeHint() const {
  const int tableWidth = kColumns * cell_.width();
  // Only whole rows are counted: kCharacters divided by kColumns.
  const int rows = FntFont::kCharacters / kColumns;
  return {std::max(tableWidth, sampleWidth_) + 2 * kMargin, tableTop_ + rows * cell_.height() + kMargin};
}

QRect FontSheet::cellRect(int character) const {
  // For example, character 17 is in column 1 of row 1.
  return {kMargin + (character % kColumns) * cell_.width(), tableTop_ + (character / kColumns) * cell_.height(),
          cell_.width(), cell_.height()};
}

QBrush FontSheet::backdrop() const {
  if (transparent_) {
    // The tile is read from disk on each paint. If the file cannot be read, the background falls
    // back to black.
    const QImage tile(programfolder::resource(QStringLiteral("Resources/backmaps.bmp")));
    if (!tile.isNull()) return QBrush(tile);
  }
  return QBrush(Qt::black);
}

void FontSheet::paintSample(QPainter& painter, const QString& line, QPoint origin) const {
  int x = origin.x();
  for (char byte : cp1252::encode(line)) {
    const auto c = static_cast<unsigned char>(byte);
    const FntGlyph& glyph = font_->glyphs()[c];
    const QImage& image = glyphs_[c];
    if (!image.isNull()) {
      // The font's offsets and the image size are scaled together, so a glyph keeps its position
      // relative to the pen.
      const QRect target(x + glyph.xOffset * scale_, origin.y() + glyph.yOffset * scale_, image.width() * scale_,
                         image.height() * scale_);
      painter.drawImage(target, image);
    }
    // The pen advances even for characters that have no image, so spaces still take up room.
    x += advanceOf(c) * scale_;
  }
}

void FontSheet::paintEvent(QPaintEvent* event) {
  if (!font_) return;
  QPainter painter(this);
  // Nearest-neighbour scaling keeps each font pixel as a sharp square block.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QBrush back = backdrop();
  // The band is at least as wide as the table, so its backdrop lines up with the cells below it.
  const QRect sampleBand(kMargin, sampleTop_, std::max(sampleWidth_, kColumns * cell_.width()), sampleHeight_);
  if (event->rect().intersects(sampleBand)) {
    painter.fillRect(sampleBand, back);
    const int lineHeight = (largest_.height() + 2) * scale_;
    int y = sampleTop_ + kGap + scale_;
    for (const QString& line : sampleLines()) {
      paintSample(painter, line, QPoint(kMargin + kGap, y));
      y += lineHeight;
    }
  }
  const QFontMetrics metrics(font());
  for (int c = 0; c < FntFont::kCharacters; ++c) {
    const QRect cell = cellRect(c);
    // Only cells inside the area being repainted are drawn.
    if (!event->rect().intersects(cell)) continue;
    const QRect label(cell.left(), cell.top() + kGap / 2, cell.width(), metrics.height());
    const QRect box = cell.adjusted(2, metrics.height() + kGap / 2 + 1, -2, -2);
    const QImage& image = glyphs_[static_cast<std::size_t>(c)];
    // Labels of empty characters are drawn in the placeholder colour, and their box gets the
    // alternate base colour instead of the backdrop.
    painter.setPen(palette().color(image.isNull() ? QPalette::PlaceholderText : QPalette::Text));
    painter.drawText(label, Qt::AlignCenter, QString::number(c));
    if (image.isNull()) {
      painter.fillRect(box, palette().color(QPalette::AlternateBase));
      continue;
    }
    painter.fillRect(box, back);
    const QSize drawn = image.size() * scale_;
    // The +1 offsets the rounded-down centre of QRect, which centres even-sized images exactly.
    painter.drawImage(QRect(QPoint(box.center().x() - drawn.width() / 2 + 1, box.center().y() - drawn.height() / 2 + 1), drawn),
                      image);
  }
}
