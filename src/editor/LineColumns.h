#pragma once

#include <functional>
#include <map>
#include <vector>

// Columns of positions in long lines (what a column counts is the caller's:
// UTF-16 code units, or places on the screen where a tab reaches the next
// stop). Counting from the line's start on every caret move would cost as
// much as the line, so the columns found are remembered at points spaced
// along the line, and a column is counted from the nearest point before it.
// Edits drop the points after the place they change; the two lines asked
// about last (a selection's two ends) are kept.
class LineColumns {
 public:
  // The column at `to`, counted on from `column` at `from` (one line).
  using Count = std::function<long(long from, long to, long column)>;

  long column(long lineStart, long position, const Count& count);
  // The text is about to change, or has changed, at `position`.
  void edited(long position);

  static constexpr long kSpacing = 4096;

 private:
  struct Line {
    long start;
    std::map<long, long> columns;  // position -> column, spaced at least kSpacing apart
  };
  Line& line(long start);

  std::vector<Line> lines_;  // the most recently used first
};
