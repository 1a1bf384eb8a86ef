/*
 * Adapts a QWidget to FormWindow so its position can be saved and restored. Positions are kept
 * relative to the screen's work area, and the widget must outlive this object.
 */
#pragma once

#include "base/cInifile.h"

class QWidget;

// A top-level widget seen through the window-position operations.
class WidgetFormWindow : public FormWindow {
 public:
  explicit WidgetFormWindow(QWidget& widget) : widget_(widget) {}
  bool isMinimized() const override;
  bool isMaximized() const override;
  int left() const override;
  int top() const override;
  int width() const override;
  int height() const override;
  void setBounds(int left, int top, int width, int height) override;
  void maximize() override;
  int screenWidth() const override;
  int screenHeight() const override;

 private:
  QWidget& widget_;
};
