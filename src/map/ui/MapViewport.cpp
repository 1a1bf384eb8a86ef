#include "map/ui/MapViewport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "map/ui/MapScrollRange.h"
#include "map/ui/MapZoom.h"

namespace {

// Eats the release of the Alt key that was held to zoom with the wheel, so
// that letting it go does not open the main menu. Gone after that release
// or any other key.
class AltReleaseSwallower : public QObject {
 public:
  static void arm() {
    if (!current()) current() = new AltReleaseSwallower;
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const bool altRelease = event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt;
    // Any key event ends the watch: the Alt release, or another key first.
    QCoreApplication::instance()->removeEventFilter(this);
    current() = nullptr;
    deleteLater();
    return altRelease;
  }

 private:
  static QPointer<AltReleaseSwallower>& current() {
    static QPointer<AltReleaseSwallower> watching;
    return watching;
  }
  AltReleaseSwallower() : QObject(QCoreApplication::instance()) { QCoreApplication::instance()->installEventFilter(this); }
};

void applyRange(QScrollBar* bar, const MapScrollRange& range) {
  bar->setRange(0, range.maximum);
  bar->setPageStep(range.page);
  bar->setSingleStep(1);
}

}  // namespace

MapViewport::MapViewport(QWidget* parent) : QAbstractScrollArea(parent) {
  setObjectName(QStringLiteral("picScrollBox"));
  setFrameShape(QFrame::NoFrame);
  viewport()->setObjectName(QStringLiteral("picMap"));
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::WheelFocus);
}

void MapViewport::showCanvas(const MapPicture& map, float zoom, const MapBackground& background) {
  map_ = map;
  zoom_ = zoom;
  canvas_ = QSize(mapzoom::zoomed(map.width, zoom), mapzoom::zoomed(map.height, zoom));
  background_ = background;
  updateScrollBars();
  viewport()->update();
}

QPoint MapViewport::scrollPosition() const {
  return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void MapViewport::updateScrollBars() {
  const QSize area = viewport()->size();
  applyRange(horizontalScrollBar(), MapScrollRange::of(canvas_.width(), area.width()));
  applyRange(verticalScrollBar(), MapScrollRange::of(canvas_.height(), area.height()));
}

void MapViewport::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const QPoint origin = scrollPosition();
  const QRect part = event->rect().translated(origin).intersected(QRect(QPoint(0, 0), canvas_));
  const QImage image = renderMapPart(map_, canvas_, part, background_);
  // Around the canvas: the window's own background.
  const QRegion around = QRegion(event->rect()) - QRegion(part.translated(-origin));
  for (const QRect& rect : around) painter.fillRect(rect, palette().window());
  if (!image.isNull()) painter.drawImage(part.topLeft() - origin, image);
  paintMarkers(painter, origin);
}

void MapViewport::setMarkers(std::vector<MapMarker> markers) {
  markers_ = std::move(markers);
  viewport()->update();
}

// A cross at the centre of the marked pixel, light over a dark outline so it
// shows on any picture, with its number beside it.
void MapViewport::paintMarkers(QPainter& painter, QPoint origin) const {
  if (markers_.empty() || map_.width <= 0 || map_.height <= 0) return;
  constexpr int kArm = 5;
  painter.setRenderHint(QPainter::Antialiasing, false);
  QFont font = painter.font();
  font.setBold(true);
  painter.setFont(font);
  const QColor outline(0, 0, 0, 200);
  const QColor mark(255, 235, 59);
  for (const MapMarker& marker : markers_) {
    const QPoint centre(static_cast<int>((marker.at.x() + 0.5) * canvas_.width() / map_.width),
                        static_cast<int>((marker.at.y() + 0.5) * canvas_.height() / map_.height));
    const QPoint at = centre - origin;
    for (const auto& [colour, width] : {std::pair{outline, 3}, std::pair{mark, 1}}) {
      painter.setPen(QPen(colour, width));
      painter.drawLine(at - QPoint(kArm, 0), at + QPoint(kArm, 0));
      painter.drawLine(at - QPoint(0, kArm), at + QPoint(0, kArm));
    }
    const QString number = QString::number(marker.number);
    // Above and to the right of the cross, or below it where the top would cut it.
    const QFontMetrics metrics(font);
    QPoint textAt = at + QPoint(kArm + 2, -kArm - 1);
    if (textAt.y() - metrics.ascent() < 0) textAt.setY(at.y() + kArm + 1 + metrics.ascent());
    painter.setPen(outline);
    for (const QPoint& shift : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
      painter.drawText(textAt + shift, number);
    painter.setPen(mark);
    painter.drawText(textAt, number);
  }
}

void MapViewport::wheelEvent(QWheelEvent* event) {
  const QPoint delta = event->angleDelta();
  // Some systems turn a wheel with Alt or Shift held into a sideways one.
  const int d = delta.y() != 0 ? delta.y() : delta.x();
  MapWheelInput input;
  input.notches = notches_.add(d, event->modifiers());
  input.modifiers = event->modifiers();
  input.wheelLines = QApplication::wheelScrollLines();
  input.mapWidth = map_.width;
  input.mapHeight = map_.height;
  input.zoom = zoom_;
  event->accept();
  const MapWheelStep step = mapWheelStep(input);
  if (event->modifiers() & Qt::AltModifier) AltReleaseSwallower::arm();
  if (step.zoomStep != 0) emit zoomRequested(step.zoomStep);
  if (step.amount == 0) return;
  QScrollBar* bar = step.bar == MapWheelStep::Bar::Vertical ? verticalScrollBar() : horizontalScrollBar();
  bar->setValue(bar->value() + step.amount);
}

void MapViewport::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) {
    emit transparencyToggleRequested();
    event->accept();
    return;
  }
  QAbstractScrollArea::mousePressEvent(event);
}

void MapViewport::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateScrollBars();
}

void MapViewport::scrollContentsBy(int, int) { viewport()->update(); }
