/*
 * Draws the inspector's images at run time instead of loading them from files. Each index maps to
 * a badge with a shape, a colour and an optional letter, outline turns the shape into a path
 * inside a box, and draw paints it into a transparent square pixmap. icon builds the QIcon for an
 * index on its first request from pixmaps at several sizes and keeps it in a function-level static
 * array for later calls. An index out of range gives a null icon.
 */
#include "inspector/ui/InspectorIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>

namespace {

enum class Shape { Square, Circle, Diamond };

struct Badge {
  Shape shape;
  QColor colour;
  const char* letter;  // empty: the shape alone
};

// Kinds of code units get squares, variables circles, the rest diamonds;
// the letter tells the kind apart where the colour alone would not.
const std::array<Badge, inspectoricons::kCount> kBadges = {{
    {Shape::Square, QColor(0x7b, 0x4f, 0xbf), "P"},   // process
    {Shape::Circle, QColor(0x1a, 0x8c, 0x9c), "p"},   // private variable
    {Shape::Square, QColor(0xd0, 0x7a, 0x1f), "T"},   // type or struct
    {Shape::Circle, QColor(0x2e, 0x9e, 0x5b), "l"},   // local variable
    {Shape::Circle, QColor(0xc9, 0x46, 0x3d), "g"},   // global variable
    {Shape::Square, QColor(0x2f, 0x6f, 0xd0), "f"},   // function
    {Shape::Diamond, QColor(0x8a, 0x6d, 0x3b), ""},   // constant or member
    {Shape::Square, QColor(0x5f, 0x67, 0x75), "I"},   // import
}};

QPainterPath outline(Shape shape, const QRectF& box) {
  QPainterPath path;
  switch (shape) {
    // The corner radius is 22% of the width, so at 16 px the box is 14 px wide and its corners are
    // about 3 px.
    case Shape::Square: path.addRoundedRect(box, box.width() * 0.22, box.width() * 0.22); break;
    case Shape::Circle: path.addEllipse(box); break;
    case Shape::Diamond: {
      const QPointF c = box.center();
      // The half-diagonal is 42% of the width, which keeps the points inside the box with room for
      // the pen.
      const qreal r = box.width() * 0.42;
      path.moveTo(c.x(), c.y() - r);
      path.lineTo(c.x() + r, c.y());
      path.lineTo(c.x(), c.y() + r);
      path.lineTo(c.x() - r, c.y());
      path.closeSubpath();
      break;
    }
  }
  return path;
}

QPixmap draw(const Badge& badge, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // The margin and the pen width both scale as size/16, which is 1 px at 16 and 3 px at 48.
  const qreal margin = size / 16.0;
  const QRectF box(margin, margin, size - 2 * margin, size - 2 * margin);
  // The border is a darker shade of the fill colour.
  painter.setPen(QPen(badge.colour.darker(130), size / 16.0));
  painter.setBrush(badge.colour);
  painter.drawPath(outline(badge.shape, box));
  // An empty letter string leaves the shape alone, as for constants and members.
  if (*badge.letter) {
    QFont font = painter.font();
    font.setBold(true);
    // The letter is about two thirds of the pixmap, so at 16 px it is qRound(10.56), which is 11
    // px.
    font.setPixelSize(qRound(size * 0.66));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, QString::fromLatin1(badge.letter));
  }
  return pixmap;
}

}  // namespace

namespace inspectoricons {

QIcon icon(int index) {
  if (index < 0 || index >= kCount) return {};
  // A null entry marks an icon not yet built.
  static std::array<QIcon, kCount> icons;
  QIcon& made = icons[static_cast<std::size_t>(index)];
  if (made.isNull()) {
    // With several sizes, QIcon can pick the closest pixmap for each requested size and screen
    // scale instead of scaling one image.
    for (int size : {16, 20, 24, 32, 48}) made.addPixmap(draw(kBadges[static_cast<std::size_t>(index)], size));
  }
  return made;
}

}  // namespace inspectoricons
