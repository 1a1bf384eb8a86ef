#pragma once

// A document window that shows pictures (a map, an FPG collection, a font):
// the map toolbar's commands zoom it and switch its transparency, and it
// fills the Properties panel when it becomes the active document.
class PictureDocument {
 public:
  virtual ~PictureDocument() = default;

  // Changes the zoom by `increment` (Zoom In +1, Zoom Out -1).
  virtual void ZoomMap(float increment) = 0;
  // Transparent/Opaque: the other way round, redrawn.
  virtual void switchTransparency() = 0;
  // The window became the active document.
  virtual void activated() = 0;
};
