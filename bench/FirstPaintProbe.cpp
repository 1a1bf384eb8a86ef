// Preloaded into a Qt program (LD_PRELOAD): when a widget of its main window
// has painted for the first time, prints the process's CPU time and the
// wall-clock time since FIRST_PAINT_T0_NS (CLOCK_REALTIME, set by the caller
// just before starting it) and ends the process without any shutdown work.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>

namespace {

double seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; }

void report() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const double nowNs = static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
  const char* t0 = std::getenv("FIRST_PAINT_T0_NS");
  const double wallMs = t0 ? (nowNs - std::strtod(t0, nullptr)) / 1e6 : -1;
  std::fprintf(stderr, "first-paint cpu_ms=%.1f wall_ms=%.1f user_ms=%.1f system_ms=%.1f minor_faults=%ld\n",
               (seconds(usage.ru_utime) + seconds(usage.ru_stime)) * 1e3, wallMs, seconds(usage.ru_utime) * 1e3,
               seconds(usage.ru_stime) * 1e3, usage.ru_minflt);
  std::fflush(stderr);
  std::_Exit(0);
}

class FirstPaintFilter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Paint) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget && qobject_cast<QMainWindow*>(widget->window())) {
        seen_ = true;
        // Report once the whole first frame is done.
        QTimer::singleShot(0, report);
      }
    }
    return false;
  }

 private:
  bool seen_ = false;
};

void installProbe() {
  qApp->installEventFilter(new FirstPaintFilter);
  // Programs the measured one starts (corvane's plug-in probe) must not load
  // this library, and with it all of Qt's widgets: that is not their cost.
  unsetenv("LD_PRELOAD");
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
