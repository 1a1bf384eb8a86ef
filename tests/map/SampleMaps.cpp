/*
 * Builds the 40 x 30 sprite pixel by pixel as palette indices, with each later rule overriding the
 * earlier ones, and returns it gzipped.
 */
#include "map/SampleMaps.h"

#include "map/MapFiles.h"

QByteArray spriteMapFile() {
  MapFile file;
  file.width = 40;
  file.height = 30;
  file.code = 7;
  file.name = "sprite";
  file.palette = paletteOf({{0, 0, 0}, {63, 0, 0}, {0, 40, 63}, {63, 63, 0}, {20, 50, 20}, {1, 1, 1}});
  for (int y = 0; y < file.height; ++y) {
    for (int x = 0; x < file.width; ++x) {
      const int dx = x - 20;
      const int dy = y - 15;
      const int r2 = dx * dx + dy * dy;
      // The background is index 0, with index 5 on every diagonal where (x + y) % 7 is 0.
      char index = (x + y) % 7 == 0 ? 5 : 0;
      // Within radius 12 of (20, 15), the band from radius 10 outwards is the ring (index 3) and
      // the rest is the disc (index 2).
      if (r2 <= 144) index = r2 >= 100 ? 3 : 2;
      if (x == y + 5) index = 4;
      if (y == 0) index = 1;
      file.pixels.append(index);
    }
  }
  return gzipped(file.bytes());
}
