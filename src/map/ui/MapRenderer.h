#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <vector>

// Draws a part of a zoomed map: the canvas is the whole map scaled to
// `canvas` pixels, and only `part` of it (canvas coordinates) is made, so the
// cost follows the window's size, never the map's. Nearest-neighbour
// sampling; when transparent, black pixels (colour 0) show the tile, which
// repeats every 16 pixels from the canvas origin.
struct MapPicture {
  const std::vector<std::uint16_t>* pixels = nullptr;  // 5-5-5, index y * width + x
  int width = 0;
  int height = 0;
};

struct MapBackground {
  bool transparent = false;
  QImage tile;        // may be null: then `plain` shows through
  QColor plain = Qt::white;
};

QImage renderMapPart(const MapPicture& map, QSize canvas, QRect part, const MapBackground& background);
