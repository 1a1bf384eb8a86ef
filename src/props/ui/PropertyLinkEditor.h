#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

// The in-place editor of a link property: its value as a caption and, at the
// right, the "..." button that calls the publisher.
class PropertyLinkEditor : public QWidget {
  Q_OBJECT
 public:
  explicit PropertyLinkEditor(QWidget* parent = nullptr);

  void setCaption(const QString& text);
  QToolButton* button() const { return lblLink_; }

 signals:
  void linkClicked();

 private:
  QLabel* lblCaption_;
  QToolButton* lblLink_;
};
