/*
 * Paints a 101-pixel square from black to (200,100,0). By where the far pixel is taken, direction
 * 0 runs left to right and 1 top to bottom; the red channel is checked at both ends, and a pixel
 * across the direction must match the start.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "base/ui/GradientRect.h"

TEST(GradientRect, RunsFromTheFirstColourToTheSecondInItsDirection) {
  for (int direction : {0, 1}) {
    QImage image(101, 101, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      GradientRect(painter, QRect(0, 0, 101, 101), QColor(0, 0, 0), QColor(200, 100, 0), direction);
    }
    const QPoint far = direction == 0 ? QPoint(100, 0) : QPoint(0, 100);
    const QPoint across = direction == 0 ? QPoint(0, 100) : QPoint(100, 0);
    EXPECT_LT(QColor(image.pixel(0, 0)).red(), 5) << direction;
    EXPECT_GT(QColor(image.pixel(far)).red(), 195) << direction;
    EXPECT_EQ(image.pixel(across), image.pixel(0, 0)) << direction;  // no change across the direction
  }
}
