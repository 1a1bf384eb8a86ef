#pragma once

#include <QWidget>

// The tracker manager's icon strip: every tracker icon side by side, the
// current one framed; a click left of the first icon picks "no icon" (-1).
class TrackerIconStrip : public QWidget {
  Q_OBJECT
 public:
  explicit TrackerIconStrip(QWidget* parent = nullptr);

  int iconIndex() const { return iconIndex_; }
  void setIconIndex(int index);
  // The pick of a click at x: -1 left of the icons, -2 (ignored) past them.
  static int pickAt(int x);

  QSize sizeHint() const override;

 signals:
  void iconPicked(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  int iconIndex_ = -1;
};
