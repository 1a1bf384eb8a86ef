/*
 * Remembers a path, its size and time stamp, and a hash of its bytes; check compares the file
 * against them, starting with the cheapest test.
 */
#include "editor/FileOnDisk.h"

#include <QFileInfo>

#include "base/FileReading.h"

void FileOnDisk::rememberStamp() {
  const QFileInfo info(path_);
  size_ = info.size();
  modified_ = info.lastModified();
}

void FileOnDisk::remember(const QString& path, const QByteArray& bytes) {
  path_ = path;
  contents_ = ContentHash::of(bytes);
  noticed_.reset();
  rememberStamp();
}

FileOnDisk::State FileOnDisk::check(Look look, QByteArray* found) {
  if (path_.isEmpty()) return State::Unchanged;
  const QFileInfo info(path_);
  if (!info.isFile()) return State::Deleted;
  // A quick look stops at an equal stamp. Otherwise the bytes decide, and an equal hash only
  // refreshes the stamp so the next quick look passes.
  if (look == Look::Quick && info.size() == size_ && info.lastModified() == modified_) return State::Unchanged;
  QByteArray bytes;
  // A file that cannot be read now cannot be told apart; it is left alone.
  if (!readWholeFile(path_, &bytes)) return State::Unchanged;
  if (ContentHash::of(bytes) == contents_) {
    rememberStamp();
    return State::Unchanged;
  }
  if (found) *found = std::move(bytes);
  return State::Changed;
}
