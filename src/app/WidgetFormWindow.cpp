#include "app/WidgetFormWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// The part of the screen windows may use (without panels and docks); positions
// are kept relative to its corner.
QRect workArea(const QWidget& widget) {
  QScreen* screen = widget.screen() ? widget.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

bool WidgetFormWindow::isMinimized() const { return widget_.isMinimized(); }
bool WidgetFormWindow::isMaximized() const { return widget_.isMaximized(); }
// Position of the frame, as move() takes it; size of the window's inside, as resize() takes it.
int WidgetFormWindow::left() const { return widget_.x() - workArea(widget_).x(); }
int WidgetFormWindow::top() const { return widget_.y() - workArea(widget_).y(); }
int WidgetFormWindow::width() const { return widget_.width(); }
int WidgetFormWindow::height() const { return widget_.height(); }

void WidgetFormWindow::setBounds(int left, int top, int width, int height) {
  const QRect area = workArea(widget_);
  widget_.move(area.x() + left, area.y() + top);
  widget_.resize(width, height);
}

void WidgetFormWindow::maximize() { widget_.setWindowState(widget_.windowState() | Qt::WindowMaximized); }
int WidgetFormWindow::screenWidth() const { return workArea(widget_).width(); }
int WidgetFormWindow::screenHeight() const { return workArea(widget_).height(); }
