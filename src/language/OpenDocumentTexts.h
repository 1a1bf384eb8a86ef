#pragma once

#include <QString>
#include <optional>

// The texts of the documents open in the program, unsaved edits included.
// The IDE answers for its document windows; readers that find no open
// document read the file on disk.
class OpenDocumentTexts {
 public:
  virtual ~OpenDocumentTexts() = default;
  // The current text of the document showing this path, if one is open.
  virtual std::optional<QString> textOf(const QString& path) const = 0;
};
