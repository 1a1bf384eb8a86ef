#include "editor/StyledLines.h"

#include <algorithm>

namespace {

// Where a line at or after an edit at `line` moves when `linesAdded` lines
// come in (or go, when negative); lines of the text taken out land on it.
int moved(int at, int line, int linesAdded) { return at > line ? std::max(line + 1, at + linesAdded) : at; }

}  // namespace

void StyledLines::changed(int line, int linesAdded) {
  consistentEnd_ = moved(consistentEnd_, line, linesAdded);
  const int touchedEnd = line + std::max(linesAdded, 0) + 1;
  if (!dirty()) {
    dirtyStart_ = line;
    dirtyEnd_ = touchedEnd;
    return;
  }
  dirtyStart_ = std::min(moved(dirtyStart_, line, linesAdded), line);
  dirtyEnd_ = std::max(moved(dirtyEnd_, line, linesAdded), touchedEnd);
}

void StyledLines::colouringStartsAt(int line) {
  if (!dirty() || line < dirtyStart_) consistentEnd_ = std::min(consistentEnd_, line);
}

void StyledLines::coloured(int line, bool stopped) {
  if (stopped || line + 1 >= dirtyEnd_) dirtyStart_ = dirtyEnd_ = 0;
  if (!stopped) consistentEnd_ = line + 1;
}
