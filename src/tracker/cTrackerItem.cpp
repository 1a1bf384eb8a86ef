#include "tracker/cTrackerItem.h"

#include <algorithm>

void cTrackerItem::setCompleted(int32_t value) { completed_ = static_cast<int16_t>(std::clamp(value, 0, 100)); }
