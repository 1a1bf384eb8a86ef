/*
 * Records edit times and keeps percent done within 0 to 100; an edit that changes no field leaves
 * both dates alone.
 */
#include "tracker/cTrackerItem.h"

#include <algorithm>

void cTrackerItem::noteChange(const cTrackerItem& before, double now) {
  if (*this == before) return;
  dateModified_ = now;
  if (closed_ && !before.closed_) dateClosing_ = now;
}

void cTrackerItem::setCompleted(int32_t value) { completed_ = static_cast<int16_t>(std::clamp(value, 0, 100)); }
