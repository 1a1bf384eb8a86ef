#pragma once

#include <QStringList>

// What a reader found wrong in a file it still opened, one text each. A
// hostile file can hold a problem every 64 bytes: after the first few only
// a count is kept.
class ProblemList {
 public:
  static constexpr int kKept = 20;

  void add(const QString& text) {
    if (texts_.size() < kKept)
      texts_ << text;
    else
      ++dropped_;
  }
  bool isEmpty() const { return texts_.isEmpty(); }
  QStringList texts() const {
    if (dropped_ == 0) return texts_;
    return texts_ + QStringList{QStringLiteral("and %1 more problems of these kinds").arg(dropped_)};
  }

 private:
  QStringList texts_;
  long long dropped_ = 0;
};
