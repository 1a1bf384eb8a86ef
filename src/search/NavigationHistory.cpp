/*
 * Keeps two stacks of places. A jump pushes its start onto back and empties forward, and each step
 * moves the current place onto the opposite stack.
 */
#include "search/NavigationHistory.h"

void NavigationHistory::jumped(const SourcePlace& from) {
  // A repeat of the last place is not stored twice; past capacity the oldest place goes.
  if (back_.isEmpty() || back_.last() != from) back_ << from;
  if (back_.size() > capacity_) back_.removeFirst();
  forward_.clear();
}

std::optional<SourcePlace> NavigationHistory::back(const SourcePlace& current) {
  if (back_.isEmpty()) return std::nullopt;
  forward_ << current;
  return back_.takeLast();
}

std::optional<SourcePlace> NavigationHistory::forward(const SourcePlace& current) {
  if (forward_.isEmpty()) return std::nullopt;
  back_ << current;
  return forward_.takeLast();
}
