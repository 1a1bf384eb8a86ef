#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "language/FunctionPrototypes.h"

// Help/functions.lan as the program uses it: read once, and read again when
// the file on disk changes (one look at the file per use), so that an edited
// file counts from the next scan or call tip on.
class FunctionPrototypeFile {
 public:
  explicit FunctionPrototypeFile(QString path) : path_(std::move(path)) {}

  const QString& path() const { return path_; }
  // What the file holds now; nothing when it is missing or no regular file.
  const FunctionPrototypes& current() const;

 private:
  // What the file looked like when it was read.
  struct Look {
    bool isFile = false;
    qint64 size = 0;
    QDateTime modified;
    bool operator==(const Look&) const = default;
  };

  QString path_;
  mutable std::optional<Look> readLook_;
  mutable FunctionPrototypes prototypes_;
};
