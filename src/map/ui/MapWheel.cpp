/*
 * Converts wheel input into a scroll of one bar or a zoom step; WheelNotches first gathers raw
 * deltas into whole notches, which mapWheelStep then takes as its input.
 */
#include "map/ui/MapWheel.h"

#include "map/ui/MapZoom.h"

namespace {

constexpr int kNotch = 120;

int sign(int value) { return value < 0 ? -1 : 1; }

}  // namespace

MapWheelStep mapWheelStep(const MapWheelInput& input) {
  MapWheelStep step;
  const int lines = input.wheelLines > 0 ? input.wheelLines : 3;
  // Turning away from the user scrolls towards the top.
  step.amount = -input.notches * lines;
  if (input.modifiers & Qt::ControlModifier) step.bar = MapWheelStep::Bar::Horizontal;
  if ((input.modifiers & Qt::ShiftModifier) && step.amount != 0) {
    const int dimension = step.bar == MapWheelStep::Bar::Vertical ? input.mapWidth : input.mapHeight;
    // Shift replaces the line amount by a twelfth of the zoomed map dimension, signed like the
    // turn: a zoomed 600 and one notch away (amount -3) gives 600 / -12 = -50.
    step.amount = mapzoom::zoomed(dimension, input.zoom) / (sign(step.amount) * 12);
  }
  if (input.modifiers & Qt::AltModifier) {
    if (step.amount != 0) step.zoomStep = static_cast<float>(sign(step.amount)) * 0.1f;
    step.amount = 0;
  }
  return step;
}

int WheelNotches::add(int delta, Qt::KeyboardModifiers modifiers) {
  // A change of keys starts a new gesture.
  if (modifiers != modifiers_) pending_ = 0;
  modifiers_ = modifiers;
  pending_ += delta;
  // Division truncates towards zero, so the remainder keeps its sign: 250 gives 2 notches and
  // keeps 10, and -130 gives -1 and keeps -10.
  const int notches = pending_ / kNotch;
  pending_ -= notches * kNotch;
  return notches;
}
