#pragma once

#include <QPointer>
#include <QVariant>

#include "base/ui/DocumentWindow.h"
#include "map/cMap.h"
#include "map/ui/MapDisplay.h"
#include "map/ui/PictureDocument.h"

class ColourTables;
class MapViewport;
class frmProperties;

// A map document: one MAP image drawn at a zoom from 0.1 to 8, optionally
// with its black pixels showing a background tile, in a scrolling area.
// While it is the active document its seven properties fill the property
// panel.
class frmMap : public DocumentWindow, public PictureDocument {
  Q_OBJECT
 public:
  // The tables and the panel must outlive the window; the panel may be none.
  frmMap(const ColourTables& tables, frmProperties* propertySheet, QWidget* parent = nullptr);

  // Loads the file and draws it; false (with loadError() saying why) when it fails.
  bool open_map(const QString& path);
  QString loadError() const { return map_.loadError(); }
  const cMap& map() const { return map_; }

  // Redraws the canvas at the current zoom and transparency.
  bool paintMap();
  // Changes the zoom by `increment`, held between 0.1 and 8.
  void ZoomMap(float increment) override;
  float sizeIndex() const { return display_.zoom(); }
  bool transparent() const { return display_.transparent(); }
  // Takes effect at the next paintMap.
  void setTransparent(bool value) { display_.setTransparent(value); }
  // Transparent/Opaque: the other way round, redrawn.
  void switchTransparency() override;

  // The window became the active document: publish the map's properties.
  void activated() override;
  MapViewport* viewport() const { return picScrollBox_; }

  // Change callbacks named by the editable properties: the map itself never
  // changes, so they do nothing.
  Q_INVOKABLE void mmmm() {}
  Q_INVOKABLE void mmmm(const QVariant&) {}
  Q_INVOKABLE void mmmm(int, const QString&) {}
  Q_INVOKABLE void ShowProperties() {}

 private:
  void publishProperties(frmProperties& sheet);

  cMap map_;
  QPointer<frmProperties> propertySheet_;
  MapViewport* picScrollBox_;
  MapDisplay display_;
};
