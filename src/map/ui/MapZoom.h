#pragma once

#include <Qt>

// The zoom of a map view: a factor from 0.1 to 8, changed in steps.
namespace mapzoom {

inline constexpr float kMin = 0.1f;
inline constexpr float kMax = 8.0f;

// The zoom after a step of `increment`, held between kMin and kMax.
float next(float current, float increment);
// A length of the map in pixels once zoomed, rounded to whole pixels.
int zoomed(int length, float zoom);
// The largest whole zoom from 1 to kMax at which a picture of `width` ×
// `height` fits an area of `areaWidth` × `areaHeight`; 1 when none does.
float fitting(int width, int height, int areaWidth, int areaHeight);

}  // namespace mapzoom
