#include "base/PostedCalls.h"

void PostedCalls::post(std::function<void()> call) {
  const bool first = calls_.empty();
  calls_.push_back(std::move(call));
  if (first) QMetaObject::invokeMethod(&owner_, [this] { flush(); }, Qt::QueuedConnection);
}

void PostedCalls::flush() {
  // A call may post more: those run in the same flush, after it.
  for (size_t i = 0; i < calls_.size(); ++i) {
    std::function<void()> call = std::move(calls_[i]);
    if (call) call();  // empty when a nested flush ran it already
  }
  calls_.clear();
}
