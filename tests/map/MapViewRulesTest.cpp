/*
 * Checks the plain rules behind the map view. They are the zoom steps and their limits, the
 * whole-number zoom that fits a map into an area, and the scroll-bar ranges. They also cover how a
 * wheel step becomes a scroll or a zoom by the keys held, and how partial wheel deltas add up to
 * notches. Each case feeds numbers to one function and compares the result, with no widget
 * involved.
 */
#include <gtest/gtest.h>

#include "map/ui/MapScrollRange.h"
#include "map/ui/MapWheel.h"
#include "map/ui/MapZoom.h"

TEST(MapViewRulesTest, ZoomStepsStopAtTheLimits) {
  const struct {
    float from;
    float increment;
    std::vector<float> steps;
  } cases[] = {
      {1.0f, 1, {2, 3, 4, 5, 6, 7, 8, 8}},
      {1.0f, -1, {0.1f, 0.1f}},
      {0.1f, 1, {1.1f, 2.1f, 3.1f, 4.1f, 5.1f, 6.1f, 7.1f, 8}},
      {0.3f, -0.1f, {0.2f, 0.1f, 0.1f}},
      {7.95f, 0.1f, {8}},
  };
  for (const auto& c : cases) {
    float zoom = c.from;
    // Each case chains its steps, feeding every result into the next call. Zoom stays within 0.1
    // and 8, so 1 - 1 gives 0.1, not 0, and 7.1 + 1 gives 8.
    for (float expected : c.steps) {
      SCOPED_TRACE(testing::Message() << c.from << " by " << c.increment << " to " << expected);
      zoom = mapzoom::next(zoom, c.increment);
      // EXPECT_FLOAT_EQ allows for the rounding that repeated 0.1 steps build up in a float.
      EXPECT_FLOAT_EQ(zoom, expected);
    }
  }
  EXPECT_EQ(mapzoom::zoomed(100, 2), 200);
  // 3 x 0.5 = 1.5 is expected to round up to 2.
  EXPECT_EQ(mapzoom::zoomed(3, 0.5f), 2);
  EXPECT_EQ(mapzoom::zoomed(4096, 8), 32768);
}

TEST(MapViewRulesTest, AFittingZoomIsWholeAndWithinTheLimits) {
  const struct {
    int width, height, areaWidth, areaHeight;
    float zoom;
  } cases[] = {
      {48, 40, 400, 300, 7},  {48, 40, 400, 100, 2}, {16, 16, 500, 500, 8},
      {160, 40, 100, 100, 1}, {0, 10, 100, 100, 1},  {10, 10, 0, 0, 1},
  };
  // The expected fit is the smaller of area over map on the two axes, rounded down and held within
  // 1 and 8. 400 / 48 and 300 / 40 give 8.3 and 7.5, so 7; 500 / 16 = 31 is held at 8; 100 / 160
  // gives 1, and so does an empty map or area.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " in " << c.areaWidth << "x" << c.areaHeight);
    EXPECT_FLOAT_EQ(mapzoom::fitting(c.width, c.height, c.areaWidth, c.areaHeight), c.zoom);
  }
}

TEST(MapViewRulesTest, ScrollBarsDivideTheOverflow) {
  const struct {
    int canvas;
    int viewport;
    MapScrollRange range;
  } cases[] = {
      {200, 150, {true, 50, 50}},    // a 100-wide map at zoom 2 in 150 pixels
      {100, 150, {false, 0, 0}},     // fits: hidden
      {150, 150, {false, 0, 0}},
      {450, 100, {true, 350, 87}},   // k = 3
      {32768, 700, {true, 32068, 697}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.canvas << " in " << c.viewport);
    // The maximum is the canvas's overflow past the viewport. The expected pages equal that
    // overflow divided by k + 1, where k is the overflow over the viewport rounded down: 350 / (3
    // + 1) = 87 and 32068 / (45 + 1) = 697.
    const MapScrollRange range = MapScrollRange::of(c.canvas, c.viewport);
    EXPECT_EQ(range.visible, c.range.visible);
    EXPECT_EQ(range.maximum, c.range.maximum);
    EXPECT_EQ(range.page, c.range.page);
  }
}

TEST(MapViewRulesTest, WheelScrollsOrZoomsByTheKeysHeld) {
  using Bar = MapWheelStep::Bar;
  const struct {
    const char* label;
    int notches;
    Qt::KeyboardModifiers keys;
    int lines;
    Bar bar;
    int amount;
    float zoomStep;
  } cases[] = {
      {"away scrolls up", 1, {}, 3, Bar::Vertical, -3, 0},
      {"towards scrolls down", -2, {}, 3, Bar::Vertical, 6, 0},
      {"no lines given", 1, {}, 0, Bar::Vertical, -3, 0},
      {"ctrl is sideways", 1, Qt::ControlModifier, 3, Bar::Horizontal, -3, 0},
      // Shift: a twelfth of the zoomed width (vertical) or height (sideways).
      {"shift by the width", 1, Qt::ShiftModifier, 3, Bar::Vertical, -20, 0},
      {"shift sideways by the height", -1, Qt::ShiftModifier | Qt::ControlModifier, 3, Bar::Horizontal, 10, 0},
      {"alt away zooms out", 1, Qt::AltModifier, 3, Bar::Vertical, 0, -0.1f},
      {"alt towards zooms in", -1, Qt::AltModifier, 3, Bar::Vertical, 0, 0.1f},
      {"less than a notch", 0, Qt::ShiftModifier, 3, Bar::Vertical, 0, 0},
      {"less than a notch with alt", 0, Qt::AltModifier, 3, Bar::Vertical, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    MapWheelInput input;
    input.notches = c.notches;
    input.modifiers = c.keys;
    input.wheelLines = c.lines;
    // The map is 240 x 120 at zoom 1, so a Shift step is 240 / 12 = 20 vertically or 120 / 12 = 10
    // sideways. Positive notches, away from the user, scroll up or zoom out.
    input.mapWidth = 240;
    input.mapHeight = 120;
    input.zoom = 1;
    const MapWheelStep step = mapWheelStep(input);
    EXPECT_EQ(step.bar, c.bar);
    EXPECT_EQ(step.amount, c.amount);
    EXPECT_FLOAT_EQ(step.zoomStep, c.zoomStep);
  }
}

TEST(MapViewRulesTest, SmallWheelDeltasAddUpToNotches) {
  WheelNotches notches;
  // Deltas gather until a whole notch of 120: 60 alone gives nothing, and 60 more gives one.
  EXPECT_EQ(notches.add(60, {}), 0);
  EXPECT_EQ(notches.add(60, {}), 1);
  // -250 gives -2 and keeps -10; another -10 leaves -20, still short of a notch.
  EXPECT_EQ(notches.add(-250, {}), -2);
  EXPECT_EQ(notches.add(-10, {}), 0);
  // Pressing a key starts afresh.
  EXPECT_EQ(notches.add(-110, Qt::ControlModifier), 0);
  // The -110 is kept after the reset, so 360 brings the total to 250: two notches with 10 left
  // over. Without the reset, -20 - 110 would have reached -130 and given -1.
  EXPECT_EQ(notches.add(360, Qt::ControlModifier), 2);
}
