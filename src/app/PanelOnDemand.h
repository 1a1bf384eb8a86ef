#pragma once

#include <QPointer>
#include <functional>

// A docked panel's contents, made the first time they are asked for (shown,
// or written to by a command) instead of at start-up. Until its dock takes
// the widget it has no parent, and this deletes it.
template <class Widget>
class PanelOnDemand {
 public:
  explicit PanelOnDemand(std::function<Widget*()> make) : make_(std::move(make)) {}
  ~PanelOnDemand() {
    if (widget_ && !widget_->parent()) delete widget_.data();
  }
  PanelOnDemand(const PanelOnDemand&) = delete;
  PanelOnDemand& operator=(const PanelOnDemand&) = delete;

  Widget* get() {
    if (!widget_) widget_ = make_();
    return widget_;
  }
  bool made() const { return !widget_.isNull(); }

 private:
  std::function<Widget*()> make_;
  QPointer<Widget> widget_;
};
