#pragma once

#include <QObject>
#include <functional>
#include <vector>

// Calls that must not run where they are asked for, such as work started by
// an editor's notice (sent from inside its paint or edit), run from one
// queued call once control is back in the event loop, in the order asked.
// They are dropped with their owner.
class PostedCalls {
 public:
  explicit PostedCalls(QObject& owner) : owner_(owner) {}
  PostedCalls(const PostedCalls&) = delete;
  PostedCalls& operator=(const PostedCalls&) = delete;

  void post(std::function<void()> call);
  bool pending() const { return !calls_.empty(); }
  // Runs what is waiting now (for callers that need the state settled).
  void flush();

 private:
  QObject& owner_;
  std::vector<std::function<void()>> calls_;
};
