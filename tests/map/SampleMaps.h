#pragma once

#include <QByteArray>

// A 40 x 30 8-bit sprite for the map view: a blue disc with a yellow ring, a
// green diagonal and a red top row on a black (transparent) background.
// Palette entry 0 is black; entry 5 is (1, 1, 1), black too once halved.
QByteArray spriteMapFile();
