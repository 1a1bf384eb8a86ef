/*
 * Converts the 256 stored palette triples to display colours once and records which entries have a
 * component above 63. outOfRange and outOfRangeNote list those entries in index order for readers
 * to report.
 */
#include "map/PaletteColours.h"

#include <QStringList>

#include "map/ColourTables.h"

PaletteColours::PaletteColours(const unsigned char* rgb) {
  const ColourTables tables;
  for (std::size_t k = 0; k < 256; ++k, rgb += 3) {
    // An invalid entry keeps colour 0 from the array's zeroed start.
    valid_[k] = rgb[0] < 64 && rgb[1] < 64 && rgb[2] < 64;
    if (valid_[k]) colours_[k] = tables.fromPalette(rgb[0], rgb[1], rgb[2]);
  }
}

std::vector<int> PaletteColours::outOfRange() const {
  std::vector<int> entries;
  for (int k = 0; k < 256; ++k)
    if (!valid_[static_cast<std::size_t>(k)]) entries.push_back(k);
  return entries;
}

QString PaletteColours::outOfRangeNote() const {
  QStringList entries;
  for (int entry : outOfRange()) entries << QString::number(entry);
  if (entries.isEmpty()) return {};
  return QStringLiteral("palette colours out of range (above 63), drawn black: %1").arg(entries.join(QStringLiteral(", ")));
}
