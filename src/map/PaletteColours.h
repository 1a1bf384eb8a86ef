#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// The 256 colours of a stored palette (256 red, green, blue triples of 0 to
// 63, the start of the 1344-byte palette block of MAP, FPG and FNT files)
// as the 5-5-5 colours the views draw. An entry with a component above 63
// is out of range: it is kept apart, and drawn as 0.
class PaletteColours {
 public:
  // `rgb`: the 768 bytes of triples.
  explicit PaletteColours(const unsigned char* rgb);

  std::uint16_t colour(unsigned char index) const { return colours_[index]; }
  bool isValid(unsigned char index) const { return valid_[index]; }
  // The out-of-range entries, in order.
  std::vector<int> outOfRange() const;
  // What a reader reports about them, or an empty text when there are none.
  QString outOfRangeNote() const;

 private:
  std::array<std::uint16_t, 256> colours_{};
  std::array<bool, 256> valid_{};
};
