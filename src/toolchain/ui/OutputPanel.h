#pragma once

#include <QPlainTextEdit>

// A read-only text panel for the "Compile", "Debug" and "Errors" output.
// New text replaces the old only when it differs; text that merely grew is
// appended, so the user's scroll position and selection stay. A panel whose
// reader is at the end (as a new one is) keeps following the end, also when
// it is laid out again, as when its dock first shows it; scrolling away
// stops that until the reader comes back to the end.
class OutputPanel : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit OutputPanel(QWidget* parent = nullptr);

  const QString& text() const { return text_; }

 public slots:
  void showText(const QString& text);

 private:
  void useFixedFont();
  void scrollToEndWhenFollowing();

  QString text_;
  bool fixedFont_ = false;
  bool followEnd_ = true;
  bool updating_ = false;
};
