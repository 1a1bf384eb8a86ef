/*
 * Zoom arithmetic for map views: clamped steps, zoomed lengths and a fitting whole zoom.
 */
#include "map/ui/MapZoom.h"

#include <algorithm>
#include <cmath>

namespace mapzoom {

float next(float current, float increment) {
  const float z = current + increment;
  if (z < kMin) return kMin;
  if (z > kMax) return kMax;
  return z;
}

int zoomed(int length, float zoom) { return static_cast<int>(std::lround(static_cast<double>(length) * zoom)); }

float fitting(int width, int height, int areaWidth, int areaHeight) {
  if (width <= 0 || height <= 0) return 1;
  // Integer division floors each ratio: 100 × 50 in 450 × 300 gives min(4, 6) = 4.
  const int zoom = std::min(areaWidth / width, areaHeight / height);
  return static_cast<float>(std::clamp(zoom, 1, static_cast<int>(kMax)));
}

}  // namespace mapzoom
