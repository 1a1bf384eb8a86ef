#pragma once

#include <QDialog>

class QLabel;
class QSpinBox;

// Asks for a line number (shown from 1) and reports the 0-based line.
class GoToLineDialog : public QDialog {
  Q_OBJECT

 public:
  explicit GoToLineDialog(QWidget* parent = nullptr);

  // Opens the dialog without blocking, starting at the given 0-based line.
  void ask(int currentLine, int lineCount);
  void setLineNumber(int oneBased);

 signals:
  void lineChosen(int line);

 private:
  QLabel* label_;
  QSpinBox* spin_;
};
