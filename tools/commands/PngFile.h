#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

// A picture as 0xAARRGGBB pixels, row after row from the top.
struct ArgbPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// The picture as a PNG file (8-bit RGBA, deflated with zlib), so the
// command-line tool writes images without loading any GUI library.
QByteArray encodePng(const ArgbPicture& picture);
