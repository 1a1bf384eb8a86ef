#pragma once

#include "map/ui/MapRenderer.h"

class MapViewport;

// A picture in a map viewport at a zoom from 0.1 to 8, its black pixels
// showing the background tile while transparent: what a map window and the
// large view of an FPG window share.
class MapDisplay {
 public:
  explicit MapDisplay(MapViewport& viewport) : viewport_(viewport) {}

  // Shows `picture` (its pixels must outlive the showing) at the current
  // zoom and transparency.
  void show(const MapPicture& picture);
  // Draws the picture again: the background tile is read afresh each time,
  // so a changed file shows at once.
  void repaint();
  // Changes the zoom by `increment`, held between 0.1 and 8, and draws.
  void zoomBy(float increment);
  // Takes effect at the next drawing; held between 0.1 and 8.
  void setZoom(float zoom);

  float zoom() const { return zoom_; }
  bool transparent() const { return transparent_; }
  // Takes effect at the next drawing.
  void setTransparent(bool value) { transparent_ = value; }

 private:
  MapViewport& viewport_;
  MapPicture picture_;
  float zoom_ = 1.0f;
  bool transparent_ = false;
};
