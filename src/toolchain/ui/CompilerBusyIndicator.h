#pragma once

#include <QWidget>

class QProgressBar;
class QToolButton;

// A small "Compiling…" indicator with a Stop button, for the status bar.
// Hidden while no compiler runs.
class CompilerBusyIndicator : public QWidget {
  Q_OBJECT
 public:
  explicit CompilerBusyIndicator(QWidget* parent = nullptr);

 public slots:
  void setBusy(bool busy);

 signals:
  void stopRequested();
};
