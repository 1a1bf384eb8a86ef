// Preloaded into a Qt program (LD_PRELOAD), it measures one step of the
// program as a user meets it and ends the process without any shutdown work.
// PROBE_STEP chooses the step:
//   first_paint (default)  start until a widget of the main window has
//                          painted for the first time;
//   settled                start until the process has gone idle after its
//                          first paint (under 10 % CPU for 500 ms);
//   ctrl_end_after_edit    once settled: Ctrl+Home, a letter and Backspace in
//                          the main window's editor, 150 ms later Ctrl+End,
//                          measured from the key until its paint is done
//                          (under callgrind --collect-atstart=no, collection
//                          is on for that step only);
//   ctrl_end_settled       the same, until the process has gone idle after
//                          the key's paint (the colouring and any rescan the
//                          key leaves for later included);
//   ctrl_end_again_settled the same, with the end shown once (and coloured)
//                          and the view back at the top before the edit, as
//                          after any visit there;
//   declaration_edit       once settled: in the main window's editor, a
//                          letter typed before the first word of the third line (in
//                          the bench's program, a process's first private
//                          variable), then 150 ms later the Down key, which
//                          leaves the edited declaration, until the process
//                          has gone idle (the rescan).
// It prints "probe step=... cpu_ms=... wall_ms=..." on stderr: the step's
// CPU time, and its wall-clock time (for the start-up steps, since
// FIRST_PAINT_T0_NS, CLOCK_REALTIME in ns, set by the caller just before
// starting the program).
#include <valgrind/callgrind.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <functional>
#include <utility>
#include <sys/resource.h>

namespace {

double cpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return (seconds(usage.ru_utime) + seconds(usage.ru_stime)) * 1e3;
}

double nowMs() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double startMs() {
  const char* t0 = std::getenv("FIRST_PAINT_T0_NS");
  return t0 ? std::strtod(t0, nullptr) / 1e6 : nowMs();
}

// The longest the interface thread was away from its event loop during the
// step (-1: not watched): how long a key pressed then would wait.
double longestAwayMs = -1;

[[noreturn]] void report(const char* step, double cpu, double wall) {
  if (longestAwayMs >= 0)
    std::fprintf(stderr, "probe step=%s cpu_ms=%.1f wall_ms=%.1f longest_away_ms=%.1f\n", step, cpu, wall,
                 longestAwayMs);
  else
    std::fprintf(stderr, "probe step=%s cpu_ms=%.1f wall_ms=%.1f\n", step, cpu, wall);
  std::fflush(stderr);
  std::_Exit(0);
}

// Ticks every few milliseconds; a tick that comes late tells how long the
// thread was busy elsewhere. Its own cost is far under the idle threshold.
class AwayWatch : public QObject {
 public:
  AwayWatch() {
    last_ = nowMs();
    longestAwayMs = 0;
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.callOnTimeout(this, [this] {
      const double now = nowMs();
      longestAwayMs = std::max(longestAwayMs, now - last_ - kTickMs);
      last_ = now;
    });
    timer_.start(static_cast<int>(kTickMs));
  }

 private:
  static constexpr double kTickMs = 5;
  double last_;
  QTimer timer_;
};

bool inMainWindow(QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  return widget && qobject_cast<QMainWindow*>(widget->window());
}

// Calls `then` as soon as the frame in which a widget that `accepts`
// painted is done: the main window's expose and update requests are handled
// here, so that work the program queues for after its paint is not counted.
class PaintWatch : public QObject {
 public:
  PaintWatch(std::function<bool(QObject*)> accepts, std::function<void()> then)
      : accepts_(std::move(accepts)), then_(std::move(then)) {
    qApp->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && accepts_(watched) && !std::exchange(painted_, true) && !inside_) {
      // Painted outside an event handled here (a show paints at once): the
      // report goes ahead of every event already queued.
      QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
    }
    if (inside_ || (event->type() != QEvent::Expose && event->type() != QEvent::UpdateRequest) ||
        !isMainWindowHandle(watched))
      return false;
    inside_ = true;
    watched->event(event);
    inside_ = false;
    if (painted_) finish();
    return true;
  }
  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    finish();
    return true;
  }

 private:
  // The main window, or its native window: update requests go to the one,
  // exposes to the other.
  static bool isMainWindowHandle(QObject* object) {
    if (qobject_cast<QMainWindow*>(object)) return true;
    if (!object->isWindowType()) return false;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->windowHandle() == object) return qobject_cast<QMainWindow*>(top) != nullptr;
    return false;
  }

  void finish() {
    if (std::exchange(finished_, true)) return;
    qApp->removeEventFilter(this);
    then_();
    deleteLater();
  }

  std::function<bool(QObject*)> accepts_;
  std::function<void()> then_;
  bool finished_ = false;
  bool inside_ = false;
  bool painted_ = false;
};

// Calls `then(cpu, wall)` with the process's CPU and wall-clock time at the
// start of the first 500 ms stretch in which it used under 10 % CPU.
class SettleWatch : public QObject {
 public:
  explicit SettleWatch(std::function<void(double, double)> then) : then_(std::move(then)) {
    samples_.push_back({nowMs(), cpuMs()});
    timer_.callOnTimeout(this, [this] { sample(); });
    timer_.start(100);
  }

 private:
  void sample() {
    samples_.push_back({nowMs(), cpuMs()});
    while (samples_.size() > 1 && samples_.back().wall - samples_[1].wall >= kStretchMs) samples_.pop_front();
    const Sample& first = samples_.front();
    const Sample& last = samples_.back();
    if (last.wall - first.wall < kStretchMs) return;
    if (last.cpu - first.cpu < 0.1 * (last.wall - first.wall)) {
      timer_.stop();
      then_(first.cpu, first.wall);
      deleteLater();
    }
  }

  struct Sample {
    double wall;
    double cpu;
  };
  static constexpr double kStretchMs = 500;
  std::deque<Sample> samples_;
  QTimer timer_;
  std::function<void(double, double)> then_;
};

// The biggest editor shown in the main window: the document, not a panel's.
QWidget* mainWindowEditor() {
  QWidget* biggest = nullptr;
  auto area = [](const QWidget* w) { return w->width() * w->height(); };
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!qobject_cast<QMainWindow*>(top) || !top->isVisible()) continue;
    for (auto* editor : top->findChildren<QAbstractScrollArea*>())
      if (editor->inherits("QsciScintillaBase") && editor->isVisible() && (!biggest || area(editor) > area(biggest)))
        biggest = editor;
  }
  return biggest;
}

void key(QWidget* editor, int code, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
  QApplication::sendEvent(editor, &press);
  QKeyEvent release(QEvent::KeyRelease, code, modifiers, text);
  QApplication::sendEvent(editor, &release);
}

// `untilSettled`: measured until the process has gone idle after the paint,
// the work the key left for later (colouring, a rescan) included, and
// reported as `settledStep`.
void ctrlEndAfterEdit(bool untilSettled, const char* settledStep = "ctrl_end_settled") {
  QPointer<QWidget> editor = mainWindowEditor();
  if (!editor) {
    std::fprintf(stderr, "probe: the main window shows no editor\n");
    std::_Exit(1);
  }
  editor->setFocus();
  key(editor, Qt::Key_Home, {}, Qt::ControlModifier);
  key(editor, Qt::Key_X, QStringLiteral("x"));
  key(editor, Qt::Key_Backspace);
  QTimer::singleShot(150, [editor, untilSettled, settledStep] {
    if (!editor) std::_Exit(1);
    const double cpu = cpuMs();
    const double wall = nowMs();
    CALLGRIND_TOGGLE_COLLECT;
    QWidget* viewport = static_cast<QAbstractScrollArea*>(editor.data())->viewport();
    new PaintWatch([viewport](QObject* watched) { return watched == viewport; }, [cpu, wall, untilSettled,
                                                                                    settledStep] {
      if (!untilSettled) {
        CALLGRIND_TOGGLE_COLLECT;
        report("ctrl_end_after_edit", cpuMs() - cpu, nowMs() - wall);
      }
      new SettleWatch([cpu, wall, settledStep](double settledCpu, double settledWall) {
        CALLGRIND_TOGGLE_COLLECT;
        report(settledStep, settledCpu - cpu, settledWall - wall);
      });
    });
    key(editor, Qt::Key_End, {}, Qt::ControlModifier);
  });
}

// A declaration changed, then left: what the user waits for is the rescan.
void leaveAnEditedDeclaration() {
  QPointer<QWidget> editor = mainWindowEditor();
  if (!editor) {
    std::fprintf(stderr, "probe: the main window shows no editor\n");
    std::_Exit(1);
  }
  editor->setFocus();
  // Each key painted before the next, as typed: the editor reports caret moves when it paints.
  QWidget* viewport = static_cast<QAbstractScrollArea*>(editor.data())->viewport();
  const auto typed = [&](int code, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    key(editor, code, text, modifiers);
    viewport->repaint();
    QCoreApplication::processEvents();
  };
  typed(Qt::Key_Home, {}, Qt::ControlModifier);
  typed(Qt::Key_Down);
  typed(Qt::Key_Down);
  typed(Qt::Key_Home);  // its first word
  typed(Qt::Key_X, QStringLiteral("x"));
  QTimer::singleShot(150, [editor] {
    if (!editor) std::_Exit(1);
    const double cpu = cpuMs();
    const double wall = nowMs();
    CALLGRIND_TOGGLE_COLLECT;
    new AwayWatch;
    key(editor, Qt::Key_Down);
    new SettleWatch([cpu, wall](double settledCpu, double settledWall) {
      CALLGRIND_TOGGLE_COLLECT;
      report("declaration_edit", settledCpu - cpu, settledWall - wall);
    });
  });
}

void installProbe() {
  // Programs the measured one starts (corvane's plug-in probe) must not load
  // this library, and with it all of Qt's widgets: that is not their cost.
  unsetenv("LD_PRELOAD");
  const QByteArray step = qgetenv("PROBE_STEP");
  const double t0 = startMs();
  if (step.isEmpty() || step == "first_paint") {
    new PaintWatch(inMainWindow, [t0] { report("first_paint", cpuMs(), nowMs() - t0); });
  } else if (step == "settled") {
    new PaintWatch(inMainWindow, [t0] {
      new SettleWatch([t0](double cpu, double wall) { report("settled", cpu, wall - t0); });
    });
  } else if (step == "ctrl_end_after_edit" || step == "ctrl_end_settled") {
    const bool untilSettled = step == "ctrl_end_settled";
    new PaintWatch(inMainWindow, [untilSettled] {
      new SettleWatch([untilSettled](double, double) { ctrlEndAfterEdit(untilSettled); });
    });
  } else if (step == "ctrl_end_again_settled") {
    // The end seen (and coloured) once, and the view back at the top, before the edit.
    new PaintWatch(inMainWindow, [] {
      new SettleWatch([](double, double) {
        QWidget* editor = mainWindowEditor();
        if (!editor) std::_Exit(1);
        editor->setFocus();
        key(editor, Qt::Key_End, {}, Qt::ControlModifier);
        new SettleWatch([editor](double, double) {
          key(editor, Qt::Key_Home, {}, Qt::ControlModifier);
          new SettleWatch([](double, double) { ctrlEndAfterEdit(true, "ctrl_end_again_settled"); });
        });
      });
    });
  } else if (step == "declaration_edit") {
    new PaintWatch(inMainWindow, [] { new SettleWatch([](double, double) { leaveAnEditedDeclaration(); }); });
  } else {
    std::fprintf(stderr,
                 "probe: no step %s (first_paint, settled, ctrl_end_after_edit, ctrl_end_settled, "
                 "ctrl_end_again_settled, declaration_edit)\n",
                 step.constData());
    std::_Exit(2);
  }
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
