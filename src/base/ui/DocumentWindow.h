#pragma once

#include <QWidget>

// A window shown as a tab in the main window's document area: a source
// document, a map or a help page. Commands look at the kind before acting.
class DocumentWindow : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;

  // Absolute path of the file shown, or empty for an untitled window. A
  // window whose file is kept elsewhere (a source's TextDocument) overrides both.
  virtual QString filename() const { return filename_; }
  virtual void setFilename(const QString& path) { filename_ = path; }
  // The caption without marks.
  const QString& captionText() const { return captionText_; }
  void setCaptionText(const QString& text) { captionText_ = text; }

  // Recomputes the caption from captionText and the window's marks.
  virtual void MakeCaption() { setWindowTitle(captionText_); }

 private:
  QString filename_;
  QString captionText_;
};
