/*
 * Wraps the current prototype index at both ends, and finds the character range of the current
 * argument in the tip text.
 */
#include "editor/CallTip.h"

void CallTip::stepPrototype(int delta) {
  // Example: with 3 prototypes, current 0 and delta -1, -1 % 3 is -1 in C++; adding 3 and taking %
  // 3 again gives 2, the last prototype.
  currentPrototype_ = ((currentPrototype_ + delta) % prototypeCount_ + prototypeCount_) % prototypeCount_;
}

std::pair<qsizetype, qsizetype> CallTip::argumentSpan() const {
  const qsizetype open = text_.indexOf(u'(');
  if (open < 0 || argument_ < 0) return {0, 0};
  qsizetype close = text_.lastIndexOf(u')');
  if (close < open) close = text_.size();
  qsizetype start = open + 1;
  for (int i = 0; i < argument_; ++i) {
    const qsizetype comma = text_.indexOf(u',', start);
    if (comma < 0 || comma > close) return {0, 0};
    start = comma + 1;
  }
  qsizetype end = text_.indexOf(u',', start);
  if (end < 0 || end > close) end = close;
  return {start, end};
}
