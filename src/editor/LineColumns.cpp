/*
 * Caches columns for at most two lines, the most recently used first. column() finds or adds the
 * line, counts on from the nearest remembered point at or before the position, and remembers the
 * result when it lies at least kSpacing past that point. edited() drops what an edit makes stale.
 */
#include "editor/LineColumns.h"

#include <algorithm>
#include <iterator>

namespace {
constexpr std::size_t kLinesKept = 2;
}

LineColumns::Line& LineColumns::line(long start) {
  for (auto it = lines_.begin(); it != lines_.end(); ++it) {
    if (it->start != start) continue;
    // Moves the found line to the front and keeps the others in their order.
    if (it != lines_.begin()) std::rotate(lines_.begin(), it, std::next(it));
    return lines_.front();
  }
  if (lines_.size() == kLinesKept) lines_.pop_back();
  lines_.insert(lines_.begin(), Line{start, {}});
  return lines_.front();
}

long LineColumns::column(long lineStart, long position, const Count& count) {
  Line& known = line(lineStart);
  long from = lineStart;
  long column = 0;
  auto after = known.columns.upper_bound(position);
  if (after != known.columns.begin()) {
    const auto& [pointPosition, pointColumn] = *std::prev(after);
    from = pointPosition;
    column = pointColumn;
  }
  if (position > from) column = count(from, position, column);
  // With the line starting at 1000, asking for 9000 counts 8000 places and remembers them; asking
  // for 10000 then counts on from 9000 only, and is not remembered.
  if (position - from >= kSpacing) known.columns.emplace_hint(after, position, column);
  return column;
}

// Positions before the edit keep their columns; a line starting after it has
// moved, and one starting at it may have become another line.
void LineColumns::edited(long position) {
  for (auto it = lines_.begin(); it != lines_.end();) {
    if (it->start >= position) {
      it = lines_.erase(it);
      continue;
    }
    it->columns.erase(it->columns.upper_bound(position), it->columns.end());
    ++it;
  }
}
