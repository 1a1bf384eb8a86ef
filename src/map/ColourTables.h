#pragma once

#include <cstdint>

// The conversions that turn stored map colours into the 5-5-5 colours the
// map view draws. Made once at start-up and handed to every map. They are a
// few shifts each: computed on the fly, they cost less than lookups in the
// 640 KB of tables they once were, which also took 160 fresh memory pages
// at start.
class ColourTables {
 public:
  // A palette entry of three 6-bit components (0 to 63 each), each halved.
  std::uint16_t fromPalette(unsigned r, unsigned g, unsigned b) const {
    return static_cast<std::uint16_t>((r / 2) * 1024 + (g / 2) * 32 + b / 2);
  }
  // A stored 16-bit pixel in the 5-6-5 layout; the lowest green bit is dropped.
  std::uint16_t from565(std::uint16_t pixel) const {
    return static_cast<std::uint16_t>(((pixel & 0xF800) >> 1) | (((pixel & 0x07E0) >> 6) << 5) | (pixel & 0x001F));
  }
};

// A 5-bit component widened to 8 bits so that 31 becomes 255.
inline std::uint32_t widenComponent(std::uint32_t c) { return (c << 3) | (c >> 2); }

// A 5-5-5 colour as an opaque 0xAARRGGBB value.
inline std::uint32_t argbOf555(std::uint16_t colour) {
  return 0xFF000000u | (widenComponent((colour >> 10) & 31) << 16) | (widenComponent((colour >> 5) & 31) << 8) |
         widenComponent(colour & 31);
}
