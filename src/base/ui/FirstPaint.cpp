#include "base/ui/FirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <memory>
#include <utility>

namespace firstpaint {
namespace {

constexpr int kLongestWait = 3000;  // ms

class FirstPaintWatcher : public QObject {
 public:
  FirstPaintWatcher(QWidget& window, std::function<void()> job) : QObject(&window), job_(std::move(job)) {
    window.installEventFilter(this);
    // Counted once the event loop runs: a start slowed down (a loaded machine)
    // must not run the job before the paint it waits for.
    QTimer::singleShot(0, this, [this] { QTimer::singleShot(kLongestWait, this, [this] { runOnce(); }); });
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Hidden (another document brought to the front), it will not paint soon.
    if (event->type() == QEvent::Paint || event->type() == QEvent::Hide) {
      watched->removeEventFilter(this);
      // After the whole first frame, not inside its painting.
      QTimer::singleShot(0, this, [this] { runOnce(); });
    }
    return false;
  }

 private:
  void runOnce() {
    if (!job_) return;
    std::exchange(job_, {})();
    deleteLater();
  }

  std::function<void()> job_;
};

}  // namespace

void whenFirstPainted(QWidget& window, std::function<void()> job) { new FirstPaintWatcher(window, std::move(job)); }

}  // namespace firstpaint
