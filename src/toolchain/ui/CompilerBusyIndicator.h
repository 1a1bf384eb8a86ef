#pragma once

#include <QWidget>

// A small "Compiling…" indicator with a Stop button, for the status bar.
// Hidden while no compiler runs. Its contents (the Stop icon costs a theme
// lookup) are built the first time a compiler starts.
class CompilerBusyIndicator : public QWidget {
  Q_OBJECT
 public:
  explicit CompilerBusyIndicator(QWidget* parent = nullptr);

 public slots:
  void setBusy(bool busy);

 signals:
  void stopRequested();

 private:
  void buildContents();

  bool built_ = false;
};
