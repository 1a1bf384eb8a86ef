/*
 * Turns SIGINT and SIGTERM into a Qt signal. The handler writes the signal number as one byte into
 * a pipe. A socket notifier on the read end wakes the event loop, and readSignal keeps the first
 * number and emits interrupted only for that one.
 */
#include "InterruptWatch.h"

#include <QSocketNotifier>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The handler may only write to a pipe; the event loop reads the other end.
int signalPipe[2] = {-1, -1};

void onSignal(int signal) {
  // errno is saved and restored because write can change it while the interrupted code may still
  // be reading it.
  const int saved = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &number, 1);
  errno = saved;
}

}  // namespace

InterruptWatch::InterruptWatch(QObject* parent) : QObject(parent) {
  // If the pipe cannot be made, no handler is installed and notifier_ stays null. The destructor
  // and readSignal both check for that.
  if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &InterruptWatch::readSignal);
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGINT, &action, &previousInt_);
  ::sigaction(SIGTERM, &action, &previousTerm_);
}

InterruptWatch::~InterruptWatch() {
  if (!notifier_) return;
  ::sigaction(SIGINT, &previousInt_, nullptr);
  ::sigaction(SIGTERM, &previousTerm_, nullptr);
  delete notifier_;
  ::close(signalPipe[0]);
  ::close(signalPipe[1]);
  signalPipe[0] = signalPipe[1] = -1;
}

void InterruptWatch::readSignal() {
  if (!notifier_) return;
  unsigned char number = 0;
  while (::read(signalPipe[0], &number, 1) == 1) {
    if (caught_ == 0) {
      caught_ = number;
      emit interrupted(number);
    }
  }
}
