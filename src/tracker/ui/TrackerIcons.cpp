/*
 * Paints the table's 16-by-16 marks (boxes, arrows, exclamation, flag, lock, hidden eye) and the
 * numbered tracker icons onto transparent images with QPainter. Each public function keeps its own
 * cache of painted images by index, so each picture is drawn once and later calls only turn the
 * cached image into a pixmap. An index with no picture gives a null pixmap and is not cached.
 */
#include "tracker/ui/TrackerIcons.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace trackericons {

namespace {

constexpr int kSize = 16;

// Premultiplied ARGB filled transparent, so only what the painters draw shows over the cell.
QImage blank() {
  QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

void paintBox(QPainter& p, bool ticked) {
  p.setPen(QColor(90, 98, 110));
  p.setBrush(Qt::white);
  // The half-pixel origin puts the 1-pixel outline on whole pixels when antialiasing is on.
  p.drawRoundedRect(QRectF(2.5, 2.5, 11, 11), 2, 2);
  if (!ticked) return;
  p.setPen(QPen(QColor(30, 130, 60), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF({QPointF(4.5, 8), QPointF(7, 10.5), QPointF(11.5, 5)}));
}

void paintArrow(QPainter& p, bool up) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 70, 70));
  p.drawPolygon(up ? QPolygonF({QPointF(4, 10), QPointF(12, 10), QPointF(8, 5)})
                   : QPolygonF({QPointF(4, 6), QPointF(12, 6), QPointF(8, 11)}));
}

void paintExclamation(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 60, 40));
  p.drawEllipse(QRectF(2, 2, 12, 12));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(7, 4, 2, 5.5));
  p.drawRect(QRectF(7, 10.5, 2, 2));
}

void paintFlag(QPainter& p) {
  p.setPen(QPen(QColor(80, 80, 80), 1.2));
  p.drawLine(QPointF(4, 2), QPointF(4, 14));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 120, 200));
  p.drawPolygon(QPolygonF({QPointF(4.5, 2.5), QPointF(13, 5), QPointF(4.5, 8.5)}));
}

void paintLock(QPainter& p) {
  p.setPen(QPen(QColor(120, 100, 40), 1.6));
  p.setBrush(Qt::NoBrush);
  // Arc angles are in sixteenths of a degree, so 0 to 180 * 16 draws the upper half as the
  // shackle; the two lines carry it down into the body.
  p.drawArc(QRectF(5, 2.5, 6, 7), 0, 180 * 16);
  p.drawLine(QPointF(5, 6), QPointF(5, 8));
  p.drawLine(QPointF(11, 6), QPointF(11, 8));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(214, 170, 40));
  p.drawRoundedRect(QRectF(3, 7.5, 10, 7), 1.5, 1.5);
}

void paintHidden(QPainter& p) {
  QPainterPath eye;
  eye.moveTo(1.5, 8);
  eye.quadTo(8, 1.5, 14.5, 8);
  eye.quadTo(8, 14.5, 1.5, 8);
  p.setPen(QPen(QColor(90, 90, 90), 1.2));
  p.setBrush(Qt::white);
  p.drawPath(eye);
  p.setBrush(QColor(90, 90, 90));
  p.drawEllipse(QPointF(8, 8), 2, 2);
  p.setPen(QPen(QColor(190, 40, 40), 1.6));
  p.drawLine(QPointF(3, 13), QPointF(13, 3));
}

// One of 101 distinct tracker pictures: a shape (circle, square, diamond,
// triangle, bug) in one of many hues.
void paintTrackerIcon(QPainter& p, int index) {
  // Hue steps 37 degrees per index, saturation cycles through three values and brightness through
  // four. Index 7 gives hue 259, saturation 190 and value 140, and is drawn as a diamond since 7 %
  // 5 is 2.
  const QColor fill = QColor::fromHsv((index * 37) % 360, 150 + (index % 3) * 40, 200 - (index % 4) * 20);
  p.setPen(QPen(fill.darker(150), 1));
  p.setBrush(fill);
  switch (index % 5) {
    case 0: p.drawEllipse(QRectF(2.5, 2.5, 11, 11)); break;
    case 1: p.drawRoundedRect(QRectF(2.5, 2.5, 11, 11), 2, 2); break;
    case 2: p.drawPolygon(QPolygonF({QPointF(8, 1.5), QPointF(14.5, 8), QPointF(8, 14.5), QPointF(1.5, 8)})); break;
    case 3: p.drawPolygon(QPolygonF({QPointF(8, 2), QPointF(14.5, 14), QPointF(1.5, 14)})); break;
    default:
      p.drawEllipse(QRectF(4, 4, 8, 10));
      p.drawLine(QPointF(2, 7), QPointF(14, 7));
      p.drawLine(QPointF(2, 11), QPointF(14, 11));
      p.drawEllipse(QRectF(6, 1.5, 4, 3));
      break;
  }
}

// Images, not pixmaps, are kept between calls: they may outlive the
// application object.
template <typename Paint>
QImage painted(Paint paint) {
  QImage image = blank();
  QPainter p(&image);
  // Antialiasing smooths the fractional coordinates the painters use.
  p.setRenderHint(QPainter::Antialiasing);
  paint(p);
  return image;
}

}  // namespace

QPixmap tableIcon(int index) {
  static QHash<int, QImage> cache;
  // A static cache filled on first use; it holds images, so each call builds a new pixmap from the
  // stored image.
  if (auto it = cache.constFind(index); it != cache.constEnd()) return QPixmap::fromImage(*it);
  QImage pixmap;
  switch (index) {
    case 0: pixmap = painted([](QPainter& p) { paintBox(p, true); }); break;
    case 1: pixmap = painted([](QPainter& p) { paintBox(p, false); }); break;
    case 2: pixmap = painted([](QPainter& p) { paintBox(p, true); }); break;
    case 3: pixmap = painted([](QPainter& p) { paintArrow(p, true); }); break;
    case 4: pixmap = painted([](QPainter& p) { paintArrow(p, false); }); break;
    case 5: pixmap = painted(paintExclamation); break;
    case 6: pixmap = painted(paintFlag); break;
    case 7: pixmap = painted(paintLock); break;
    case 8: pixmap = painted(paintHidden); break;
    // Any other index returns a null pixmap without touching the cache.
    default: return {};
  }
  cache.insert(index, pixmap);
  return QPixmap::fromImage(pixmap);
}

QPixmap trackerIcon(int index) {
  // Checked before the cache, so an out-of-range index never adds an entry.
  if (index < 0 || index >= kTrackerIconCount) return {};
  static QHash<int, QImage> cache;
  if (auto it = cache.constFind(index); it != cache.constEnd()) return QPixmap::fromImage(*it);
  const QImage image = painted([index](QPainter& p) { paintTrackerIcon(p, index); });
  cache.insert(index, image);
  return QPixmap::fromImage(image);
}

}  // namespace trackericons
