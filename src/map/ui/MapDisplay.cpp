/*
 * Holds the picture, zoom and transparency and hands them to the viewport. Zoom values always pass
 * through mapzoom::next. Only show, repaint and zoomBy draw; the setters only store values.
 */
#include "map/ui/MapDisplay.h"

#include "base/ProgramFolder.h"
#include "map/ui/BusyPointer.h"
#include "map/ui/MapViewport.h"
#include "map/ui/MapZoom.h"

void MapDisplay::show(const MapPicture& picture) {
  picture_ = picture;
  repaint();
}

void MapDisplay::repaint() {
  MapBackground background;
  background.transparent = transparent_;
  background.plain = viewport_.palette().color(QPalette::Window);
  // The plain colour is still set, so it shows if the tile file cannot be read.
  if (transparent_) background.tile = QImage(programfolder::resource(QStringLiteral("Resources/backmaps.bmp")));
  viewport_.showCanvas(picture_, zoom_, background);
}

void MapDisplay::zoomBy(float increment) {
  // Keeps the wait cursor up until the redraw has finished.
  const BusyPointer busy;
  const float zoom = mapzoom::next(zoom_, increment);
  // Nothing is redrawn at the zoom limits, where the zoom does not change.
  if (zoom == zoom_) return;
  zoom_ = zoom;
  repaint();
}

void MapDisplay::setZoom(float zoom) { zoom_ = mapzoom::next(zoom, 0); }
