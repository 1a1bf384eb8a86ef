#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// A fast fingerprint of a file's bytes: their count and a 64-bit hash that
// changes with any edit, to tell whether a file still holds what was read.
// Not cryptographic; it only stands in for comparing the bytes themselves.
// It lives in memory only and is never stored.
struct ContentHash {
  qint64 size = -1;
  quint64 hash = 0;

  static ContentHash of(QByteArrayView bytes);
  bool operator==(const ContentHash&) const = default;
};
