#include <gtest/gtest.h>

#include "map/ColourTables.h"
#include "map/ui/MapRenderer.h"

namespace {

constexpr std::uint16_t kRed = 0x7C00;
constexpr std::uint16_t kGreen = 0x03E0;
constexpr std::uint16_t kBlue = 0x001F;
constexpr std::uint16_t kWhite = 0x7FFF;

QRgb rgb(std::uint16_t colour) { return argbOf555(colour); }

// A 3 x 2 map: odd widths must keep their rows apart.
const std::vector<std::uint16_t> kPixels{kRed, kGreen, kBlue, 0, kWhite, kRed};

QImage render(float zoom, QRect part = {}, MapBackground background = {}) {
  const MapPicture map{&kPixels, 3, 2};
  const QSize canvas(qRound(3 * zoom), qRound(2 * zoom));
  if (part.isNull()) part = QRect(QPoint(0, 0), canvas);
  return renderMapPart(map, canvas, part, background);
}

}  // namespace

TEST(MapRendererTest, EveryZoomShowsExactlyTheMapsPixels) {
  const QImage one = render(1);
  ASSERT_EQ(one.size(), QSize(3, 2));
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(one.pixel(x, y), rgb(kPixels[y * 3 + x])) << x << "," << y;

  const QImage four = render(4);
  ASSERT_EQ(four.size(), QSize(12, 8));
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 12; ++x) EXPECT_EQ(four.pixel(x, y), rgb(kPixels[(y / 4) * 3 + x / 4])) << x << "," << y;

  // Half size: 3 x 2 rounds to 2 x 1, each pixel the one under its top-left corner.
  const QImage half = render(0.5f);
  ASSERT_EQ(half.size(), QSize(2, 1));
  EXPECT_EQ(half.pixel(0, 0), rgb(kRed));
  EXPECT_EQ(half.pixel(1, 0), rgb(kGreen));
}

TEST(MapRendererTest, APartIsTheSameAsThatPartOfTheWhole) {
  const QImage whole = render(4);
  const QRect part(5, 3, 6, 4);
  EXPECT_EQ(render(4, part), whole.copy(part));
  // Parts reaching past the canvas are cut to it.
  EXPECT_EQ(render(4, QRect(10, 6, 50, 50)), whole.copy(QRect(10, 6, 2, 2)));
  EXPECT_TRUE(render(4, QRect(20, 20, 5, 5)).isNull());
}

TEST(MapRendererTest, BlackShowsTheTileOnlyWhenTransparent) {
  QImage tile(16, 16, QImage::Format_RGB32);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) tile.setPixel(x, y, qRgb(x, y, 200));
  MapBackground background;
  background.tile = tile;
  // Opaque: black is drawn black.
  EXPECT_EQ(render(8, {}, background).pixel(3, 12), rgb(0));
  background.transparent = true;
  const QImage shown = render(8, {}, background);
  // The black pixel (0, 1) covers canvas 0..7 x 8..15; the tile repeats every 16.
  EXPECT_EQ(shown.pixel(3, 12), qRgb(3, 12, 200));
  EXPECT_EQ(shown.pixel(7, 15), qRgb(7, 15, 200));
  EXPECT_EQ(shown.pixel(10, 3), rgb(kGreen));
  // Scrolled: the tile stays fixed to the canvas.
  EXPECT_EQ(render(8, QRect(2, 9, 4, 4), background).pixel(1, 1), qRgb(3, 10, 200));
  // No tile: the plain colour.
  background.tile = QImage();
  background.plain = QColor(1, 2, 3);
  EXPECT_EQ(render(8, {}, background).pixel(3, 12), qRgb(1, 2, 3));
}
