#include "map/ui/MapZoom.h"

#include <cmath>

namespace mapzoom {

float next(float current, float increment) {
  const float z = current + increment;
  if (z < kMin) return kMin;
  if (z > kMax) return kMax;
  return z;
}

int zoomed(int length, float zoom) { return static_cast<int>(std::lround(static_cast<double>(length) * zoom)); }

}  // namespace mapzoom
