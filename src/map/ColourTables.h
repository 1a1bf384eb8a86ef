#pragma once

#include <cstdint>
#include <vector>

// Lookup tables that turn stored map colours into the 5-5-5 colours the map
// view draws. Built once at start-up and handed to every map; read-only after.
class ColourTables {
 public:
  ColourTables();

  // A palette entry of three 6-bit components (0 to 63 each).
  std::uint16_t fromPalette(unsigned r, unsigned g, unsigned b) const {
    return palette_[r + 64 * g + 4096 * b];
  }
  // A stored 16-bit pixel in the 5-6-5 layout; the lowest green bit is dropped.
  std::uint16_t from565(std::uint16_t pixel) const { return sixteen_[pixel]; }

 private:
  std::vector<std::uint16_t> palette_;
  std::vector<std::uint16_t> sixteen_;
};

// A 5-bit component widened to 8 bits so that 31 becomes 255.
inline std::uint32_t widenComponent(std::uint32_t c) { return (c << 3) | (c >> 2); }

// A 5-5-5 colour as an opaque 0xAARRGGBB value.
inline std::uint32_t argbOf555(std::uint16_t colour) {
  return 0xFF000000u | (widenComponent((colour >> 10) & 31) << 16) | (widenComponent((colour >> 5) & 31) << 8) |
         widenComponent(colour & 31);
}
