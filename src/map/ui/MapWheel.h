#pragma once

#include <Qt>

// What one turn of the mouse wheel does to a map view. A plain turn scrolls
// vertically by the system's wheel lines; Ctrl makes it horizontal; Shift
// scrolls by a twelfth of the zoomed map; Alt zooms by a tenth instead.
struct MapWheelStep {
  enum class Bar { Vertical, Horizontal };
  Bar bar = Bar::Vertical;
  int amount = 0;       // pixels to add to the bar's value
  float zoomStep = 0;   // a zoom increment instead, or 0

  bool isNothing() const { return amount == 0 && zoomStep == 0; }
};

struct MapWheelInput {
  int notches = 0;  // whole notches, positive when turned away from the user
  Qt::KeyboardModifiers modifiers;
  int wheelLines = 3;  // the system's lines per notch; 3 when it gives none
  int mapWidth = 0;
  int mapHeight = 0;
  float zoom = 1;
};

MapWheelStep mapWheelStep(const MapWheelInput& input);

// Gathers wheel deltas into whole notches of 120, so that fine-grained
// wheels and touchpads add up instead of being lost.
class WheelNotches {
 public:
  // The whole notches now complete; the rest waits for the next delta.
  int add(int delta, Qt::KeyboardModifiers modifiers);

 private:
  int pending_ = 0;
  Qt::KeyboardModifiers modifiers_;
};
