/*
 * Shows one MAP file in a MapViewport through a MapDisplay that holds the zoom and transparency.
 * The viewport's wheel and middle-click requests come back to ZoomMap and switchTransparency.
 */
#include "map/ui/frmMap.h"

#include <QVBoxLayout>

#include "map/ui/BusyPointer.h"
#include "map/ui/MapViewport.h"
#include "props/ui/frmProperties.h"

frmMap::frmMap(const ColourTables& tables, frmProperties* propertySheet, QWidget* parent)
    : DocumentWindow(parent),
      map_(tables),
      propertySheet_(propertySheet),
      picScrollBox_(new MapViewport(this)),
      display_(*picScrollBox_) {
  setObjectName(QStringLiteral("frmMap"));
  setWindowTitle(QStringLiteral("Map"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(picScrollBox_);
  connect(picScrollBox_, &MapViewport::zoomRequested, this, &frmMap::ZoomMap);
  connect(picScrollBox_, &MapViewport::transparencyToggleRequested, this, &frmMap::switchTransparency);
}

bool frmMap::open_map(const QString& path) {
  const BusyPointer busy;
  map_.LoadMap(path);
  if (map_.IsLoaded()) paintMap();
  return map_.IsLoaded();
}

bool frmMap::paintMap() {
  MapPicture picture;
  // When no map is loaded an empty picture is shown; the result is true either way.
  if (map_.IsLoaded()) picture = {&map_.pixels(), map_.Width(), map_.Height()};
  display_.show(picture);
  return true;
}

void frmMap::switchTransparency() {
  display_.setTransparent(!display_.transparent());
  display_.repaint();
}

void frmMap::ZoomMap(float increment) { display_.zoomBy(increment); }
