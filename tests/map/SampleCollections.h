#pragma once

#include <QByteArray>
#include <QList>

// A gzip 16-bit collection of eleven drawn game graphics (ships, tiles,
// pick-ups, a logo), codes out of order, the player's ship (code 1, first
// in the file) with control points 0, 1 and 3 set and 2 left undefined.
QByteArray sampleCollection();
// The codes of sampleCollection() in file order.
QList<int> sampleCollectionCodes();
// A gzip 8-bit "fnx" font of the printable characters, drawn from the
// desktop's sans-serif font in eight grey levels.
QByteArray sampleFont();
