#pragma once

#include <QAbstractScrollArea>
#include <vector>

#include "map/ui/MapRenderer.h"
#include "map/ui/MapWheel.h"

// The scrolling area of a map window. The canvas is the zoomed map; only
// the part in view is drawn, on each paint. Scroll bars follow the canvas
// and the area's size; the wheel scrolls or zooms; a middle click asks to
// switch transparency. Markers (control points) are drawn over the picture.
struct MapMarker {
  int number = 0;
  QPoint at;  // in picture pixels
};

class MapViewport : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit MapViewport(QWidget* parent = nullptr);

  // Shows `map` zoomed by `zoom` over `background`.
  void showCanvas(const MapPicture& map, float zoom, const MapBackground& background);
  QSize canvasSize() const { return canvas_; }
  // Marks these pixels with a numbered cross, at any zoom; none by default.
  void setMarkers(std::vector<MapMarker> markers);
  const std::vector<MapMarker>& markers() const { return markers_; }
  // The canvas position at the area's top-left corner.
  QPoint scrollPosition() const;
  // Recomputes both scroll bars for the canvas and the area's size.
  void updateScrollBars();

 signals:
  void zoomRequested(float increment);
  void transparencyToggleRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void paintMarkers(QPainter& painter, QPoint origin) const;

  MapPicture map_;
  float zoom_ = 1;
  QSize canvas_;
  MapBackground background_;
  std::vector<MapMarker> markers_;
  WheelNotches notches_;
};
