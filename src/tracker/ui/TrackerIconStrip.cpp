/*
 * Draws every tracker icon in a row after an 18-pixel gap for the no-icon pick and frames the
 * current one. Clicks become picks through pickAt. A click on an icon or on the gap sets the
 * index, repaints and emits iconPicked.
 */
#include "tracker/ui/TrackerIconStrip.h"

#include <QMouseEvent>
#include <QPainter>

#include "tracker/ui/TrackerIcons.h"

namespace {

constexpr int kFirstIcon = 18;
constexpr int kStep = 16;
constexpr int kTop = 2;

}  // namespace

TrackerIconStrip::TrackerIconStrip(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("iconStrip"));
  setFocusPolicy(Qt::StrongFocus);
  setFixedSize(sizeHint());
}

// The gap, one 16-pixel step per icon and 2 pixels to spare, by 20 high; the constructor fixes the
// widget at this size.
QSize TrackerIconStrip::sizeHint() const { return {kFirstIcon + kStep * trackericons::kTrackerIconCount + 2, 20}; }

void TrackerIconStrip::setIconIndex(int index) {
  iconIndex_ = index;
  update();
}

int TrackerIconStrip::pickAt(int x) {
  if (x < kFirstIcon) return -1;
  // Integer division picks the icon: x = 50 gives (50 - 18) / 16 = 2.
  const int k = (x - kFirstIcon) / kStep;
  return k < trackericons::kTrackerIconCount ? k : -2;
}

void TrackerIconStrip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().base());
  for (int i = 0; i < trackericons::kTrackerIconCount; ++i)
    p.drawPixmap(kFirstIcon + kStep * i, kTop, trackericons::trackerIcon(i));
  p.setPen(QColor(0, 0, 128));
  // With no icon, the frame sits in the gap at x = 2.
  const int x = iconIndex_ < 0 ? 2 : kFirstIcon + kStep * iconIndex_;
  p.drawRect(x, kTop, 15, 15);
}

void TrackerIconStrip::mousePressEvent(QMouseEvent* event) {
  const int pick = pickAt(event->position().toPoint().x());
  if (pick == -2) return;
  setIconIndex(pick);
  emit iconPicked(pick);
}
