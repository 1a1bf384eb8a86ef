#pragma once

#include <functional>
#include <map>
#include <vector>

// Columns (UTF-16 code units from the start of the line) of positions in
// long lines. Counting from the line's start on every caret move would cost
// as much as the line, so the columns found are remembered at points spaced
// along the line, and a column is counted from the nearest point before it.
// Edits drop the points after the place they change; the two lines asked
// about last (a selection's two ends) are kept.
class LineColumns {
 public:
  // Code units between two positions of one line.
  using Count = std::function<long(long from, long to)>;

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
