/*
 * Fills palette_, indexed r + 64·g + 4096·b, and sixteen_, indexed by the stored pixel, by the
 * formulas of fromPalette and from565.
 */
#include "map/ColourTables.h"

ColourTables::ColourTables() : palette_(64 * 64 * 64), sixteen_(65536) {
  for (unsigned b = 0; b < 64; ++b)
    for (unsigned g = 0; g < 64; ++g)
      for (unsigned r = 0; r < 64; ++r)
        palette_[r + 64 * g + 4096 * b] = static_cast<std::uint16_t>((r / 2) * 1024 + (g / 2) * 32 + b / 2);
  for (unsigned p = 0; p < 65536; ++p)
    sixteen_[p] = static_cast<std::uint16_t>(((p & 0xF800) >> 1) | (((p & 0x07E0) >> 6) << 5) | (p & 0x001F));
}
