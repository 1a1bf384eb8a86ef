#pragma once

// Which lines of a document still hold the colours their text and the state
// of the line before give, so that colouring after an edit can stop once a
// line ends in the state it ended in before: the lines after it are right as
// they are. Lines are counted in the document as it is now.
//
// Lines [0, consistentEnd()) are right except the dirty ones, those touched
// by edits since they were last coloured (one span covering them all).
class StyledLines {
 public:
  // Text changed from `line` on, adding `linesAdded` lines (fewer when
  // negative): that line and the new ones are dirty, the lines after move.
  void changed(int line, int linesAdded);
  // Colouring starts at `line`. When nothing this class was told of made it
  // start there (the whole text coloured again, say), the lines from there on
  // are taken as wrong.
  void colouringStartsAt(int line);
  // Whether the lines after `line`, just coloured, are right as they are
  // when `line` ended in its old state.
  bool mayStopAfter(int line) const { return line + 1 >= dirtyEnd_ && line + 1 < consistentEnd_; }
  // The lines up to `line` were coloured; `stopped` when the lines after it
  // were found right as they are (see mayStopAfter).
  void coloured(int line, bool stopped);

  int consistentEnd() const { return consistentEnd_; }

 private:
  bool dirty() const { return dirtyEnd_ > dirtyStart_; }

  int consistentEnd_ = 0;
  int dirtyStart_ = 0;
  int dirtyEnd_ = 0;
};
