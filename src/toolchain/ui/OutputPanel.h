#pragma once

#include <QPlainTextEdit>

// A read-only text panel for the "Compile", "Debug" and "Errors" output.
// New text replaces the old only when it differs; text that merely grew is
// appended, so the user's scroll position and selection stay, and a panel
// scrolled to the end keeps following the end.
class OutputPanel : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit OutputPanel(QWidget* parent = nullptr);

  const QString& text() const { return text_; }

 public slots:
  void showText(const QString& text);

 private:
  void useFixedFont();

  QString text_;
  bool fixedFont_ = false;
};
