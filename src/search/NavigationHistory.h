#pragma once

#include <QList>
#include <QString>
#include <optional>

// A place in a source: where a jump started or landed.
struct SourcePlace {
  QString file;
  int line = 0;
  int column = 0;
  bool operator==(const SourcePlace&) const = default;
};

// Back and forward over jumps (Alt+Left, Alt+Right), as browsers do: a new
// jump forgets the places ahead. Holds at most `capacity` places back.
class NavigationHistory {
 public:
  explicit NavigationHistory(int capacity = 50) : capacity_(capacity) {}

  // A jump from `from` is about to happen.
  void jumped(const SourcePlace& from);
  // Where to go back to from `current`, which is kept for forward.
  std::optional<SourcePlace> back(const SourcePlace& current);
  std::optional<SourcePlace> forward(const SourcePlace& current);
  bool canGoBack() const { return !back_.isEmpty(); }
  bool canGoForward() const { return !forward_.isEmpty(); }

 private:
  int capacity_;
  QList<SourcePlace> back_;
  QList<SourcePlace> forward_;
};
