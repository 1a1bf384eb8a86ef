#pragma once

#include <QObject>
#include <csignal>

class QSocketNotifier;

// Catches SIGINT and SIGTERM while it lives and reports them through the
// event loop, so a command can end what it started before it exits. The
// previous handlers come back when it goes.
class InterruptWatch : public QObject {
  Q_OBJECT
 public:
  explicit InterruptWatch(QObject* parent = nullptr);
  ~InterruptWatch() override;

  // The signal that arrived, or 0; also one the event loop has not seen yet.
  int caught() {
    readSignal();
    return caught_;
  }
  // The exit code of a program ended by the caught signal: 128 + its number.
  int exitCode() const { return 128 + caught_; }

 signals:
  void interrupted(int signal);

 private:
  void readSignal();

  QSocketNotifier* notifier_ = nullptr;
  int caught_ = 0;
  struct sigaction previousInt_ {};
  struct sigaction previousTerm_ {};
};
