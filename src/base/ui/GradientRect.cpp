/*
 * Fills a rectangle with a linear gradient between two colours, running downwards when direction
 * is 1 and rightwards for any other value.
 */
#include "base/ui/GradientRect.h"

#include <QLinearGradient>
#include <QPainter>

void GradientRect(QPainter& painter, const QRect& rect, const QColor& from, const QColor& to, int direction) {
  const QPointF end = direction == 1 ? QPointF(rect.left(), rect.bottom() + 1) : QPointF(rect.right() + 1, rect.top());
  QLinearGradient gradient(rect.topLeft(), end);
  gradient.setColorAt(0, from);
  gradient.setColorAt(1, to);
  painter.fillRect(rect, gradient);
}
