#pragma once

// A selection in a document: 0-based lines and columns, start not after end.
// A caret without selection has equal start and end.
struct SelectionRange {
  int startLine = 0;
  int startColumn = 0;
  int endLine = 0;
  int endColumn = 0;

  bool operator==(const SelectionRange&) const = default;
};
