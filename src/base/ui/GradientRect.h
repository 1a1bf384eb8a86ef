#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// Fills `rect` with a two-colour gradient: `from` at the left edge (direction
// 0, horizontal) or the top edge (direction 1, vertical), `to` at the other.
void GradientRect(QPainter& painter, const QRect& rect, const QColor& from, const QColor& to, int direction);
