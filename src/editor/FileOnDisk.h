#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

#include "base/ContentHash.h"

// What a document last read from or wrote to its file, so that a change made
// by another program (an editor, a checkout, a generator) is noticed before
// it is overwritten or lost. Time stamps are only a quick first look: a file
// counts as changed when its bytes differ, so touching it changes nothing.
class FileOnDisk {
 public:
  enum class State { Unchanged, Changed, Deleted };
  enum class Look { Quick, Thorough };

  // The file at `path` now holds exactly these bytes (just read or written).
  void remember(const QString& path, const QByteArray& bytes);
  const QString& path() const { return path_; }

  // Compares the file with what was remembered. A quick look trusts equal size
  // and time stamp; a thorough one always compares the bytes. The bytes found
  // are handed back when the file changed. An untitled document never changes.
  State check(Look look, QByteArray* found = nullptr);

  // The user has been told about the file's present bytes; the same outside
  // version is not offered again.
  void markNoticed(const QByteArray& bytes) { noticed_ = ContentHash::of(bytes); }
  bool wasNoticed(const QByteArray& bytes) const { return noticed_ && *noticed_ == ContentHash::of(bytes); }

 private:
  void rememberStamp();

  QString path_;
  qint64 size_ = -1;
  QDateTime modified_;
  ContentHash contents_;
  std::optional<ContentHash> noticed_;
};
