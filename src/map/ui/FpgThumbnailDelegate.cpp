/*
 * Paints one grid cell from three model roles, DecorationRole, CodeRole and DescriptionRole.
 * Drawing goes from back to front: the selection frame, the checkerboard box with its border, the
 * centred thumbnail, the bold code line and then the shortened description. The cell size depends
 * only on the font metrics, so every cell in the grid is the same size.
 */
#include "map/ui/FpgThumbnailDelegate.h"

#include <QApplication>
#include <QPainter>

#include "map/ui/FpgGraphicsModel.h"

namespace {

constexpr int kMargin = 6;
// Thumbnail side plus 4, which leaves a 2-pixel gap inside the border around a full-sized
// thumbnail.
constexpr int kBox = FpgGraphicsModel::kThumbnailSide + 4;

// An 8×8 tile with two darker 4×4 squares, so the pattern repeats every 8 pixels. It is built once
// on first use.
const QBrush& checkerboard() {
  static const QBrush brush = [] {
    QPixmap tile(8, 8);
    tile.fill(QColor(0xf2, 0xf2, 0xf2));
    QPainter p(&tile);
    p.fillRect(0, 0, 4, 4, QColor(0xdc, 0xdc, 0xdc));
    p.fillRect(4, 4, 4, 4, QColor(0xdc, 0xdc, 0xdc));
    return QBrush(tile);
  }();
  return brush;
}

}  // namespace

QSize FpgThumbnailDelegate::cellSize(const QFontMetrics& metrics) {
  // Width is 68 + 12 + 24 = 104 pixels. Height is the box plus two text lines and the margins.
  return {kBox + 2 * kMargin + 24, kMargin + kBox + 4 + 2 * metrics.height() + kMargin};
}

QSize FpgThumbnailDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  return cellSize(option.fontMetrics);
}

void FpgThumbnailDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  // Pen, brush and font are all changed below, and save/restore hands the painter back unchanged.
  painter->save();
  const QRect cell = option.rect.adjusted(2, 2, -2, -2);
  const QPalette& palette = option.palette;
  const bool selected = option.state & QStyle::State_Selected;
  if (selected) {
    const QColor highlight = palette.color(option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive,
                                           QPalette::Highlight);
    painter->setPen(highlight);
    // The same highlight colour at alpha 60, so the thumbnail can still be seen under the
    // selection.
    painter->setBrush(QColor(highlight.red(), highlight.green(), highlight.blue(), 60));
    // The half-pixel inset puts the 1-pixel outline on whole pixels, so it is not blurred across
    // two.
    painter->drawRoundedRect(QRectF(cell).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
  }
  const QRect box(cell.center().x() - kBox / 2, cell.top() + kMargin, kBox, kBox);
  painter->fillRect(box, checkerboard());
  painter->setPen(palette.color(QPalette::Mid));
  painter->setBrush(Qt::NoBrush);
  // Pulled in by one pixel because drawRect with a pen reaches one pixel past the right and bottom
  // edges.
  painter->drawRect(box.adjusted(0, 0, -1, -1));
  const QImage thumbnail = index.data(Qt::DecorationRole).value<QImage>();
  if (!thumbnail.isNull()) {
    // The +1 makes up for QRect::center rounding down. For the 68-pixel box the centre is at
    // left+33, so a 64-pixel thumbnail starts at left+2 and leaves 2 pixels on each side.
    const QPoint at(box.center().x() - thumbnail.width() / 2 + 1, box.center().y() - thumbnail.height() / 2 + 1);
    painter->drawImage(at, thumbnail);
  }
  const int lineHeight = option.fontMetrics.height();
  const QRect codeLine(cell.left() + 2, box.bottom() + 4, cell.width() - 4, lineHeight);
  const QRect descriptionLine = codeLine.translated(0, lineHeight);
  QFont bold = option.font;
  bold.setBold(true);
  painter->setFont(bold);
  painter->setPen(palette.color(QPalette::Text));
  painter->drawText(codeLine, Qt::AlignHCenter | Qt::AlignVCenter, index.data(FpgGraphicsModel::CodeRole).toString());
  painter->setFont(option.font);
  painter->setPen(palette.color(QPalette::PlaceholderText));
  const QString description = index.data(FpgGraphicsModel::DescriptionRole).toString();
  painter->drawText(descriptionLine, Qt::AlignHCenter | Qt::AlignVCenter,
                    option.fontMetrics.elidedText(description, Qt::ElideRight, descriptionLine.width()));
  painter->restore();
}
