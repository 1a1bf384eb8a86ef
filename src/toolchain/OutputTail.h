#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The end of a stream too long to keep whole (a game printing without end):
// the last `limit` bytes or a little more, and a count of what was left out.
// Memory stays bounded whatever arrives.
class OutputTail {
 public:
  static constexpr qsizetype kDefaultLimit = 256 * 1024;
  // Longer lines show only their end: a text panel lays a line out whole.
  static constexpr qsizetype kMaxLineLength = 4096;

  explicit OutputTail(qsizetype limit = kDefaultLimit) : limit_(limit) {}

  void clear();
  void append(QByteArrayView bytes);
  qint64 droppedBytes() const { return dropped_; }
  bool isEmpty() const { return kept_.isEmpty() && dropped_ == 0; }

  // The kept bytes decoded line by line as compiler output is, after a line
  // that says how much was left out before them; a line longer than
  // kMaxLineLength shows its last kMaxLineLength characters after "[…]".
  QString text() const;

 private:
  void dropFront(qsizetype count);

  qsizetype limit_;
  QByteArray kept_;
  qint64 dropped_ = 0;
};
