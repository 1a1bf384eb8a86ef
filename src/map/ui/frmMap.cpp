#include "map/ui/frmMap.h"

#include <QGuiApplication>
#include <QVBoxLayout>

#include "base/ProgramFolder.h"
#include "map/ui/MapViewport.h"
#include "map/ui/MapZoom.h"
#include "props/ui/frmProperties.h"

namespace {

// The busy pointer for as long as it lives.
class BusyPointer {
 public:
  BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace

frmMap::frmMap(const ColourTables& tables, frmProperties* propertySheet, QWidget* parent)
    : DocumentWindow(parent), map_(tables), propertySheet_(propertySheet), picScrollBox_(new MapViewport(this)) {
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
  MapBackground background;
  background.transparent = transparent_;
  background.plain = palette().color(QPalette::Window);
  // The tile is read afresh each time, so a changed file shows at once.
  if (transparent_) background.tile = QImage(programfolder::resource(QStringLiteral("Resources/backmaps.bmp")));
  MapPicture picture;
  if (map_.IsLoaded()) picture = {&map_.pixels(), map_.Width(), map_.Height()};
  picScrollBox_->showCanvas(picture, sizeIndex_, background);
  return true;
}

void frmMap::switchTransparency() {
  transparent_ = !transparent_;
  paintMap();
}

void frmMap::ZoomMap(float increment) {
  const BusyPointer busy;
  const float zoom = mapzoom::next(sizeIndex_, increment);
  if (zoom == sizeIndex_) return;
  sizeIndex_ = zoom;
  paintMap();
}
