#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

// A picture built into the program as an uncompressed binary PPM (P6, 8 bits
// a channel), used where it is drawn at start: Qt's own reader takes some 65
// instructions a pixel, this one a few. Any other resource, or a damaged
// one, is read by Qt's reader instead.
QImage readBuiltInPicture(const QString& resourcePath);

// The image a binary PPM holds, using `bytes` without copying them (they must
// outlive the image); a null image when they are not one of 8 bits a channel.
QImage imageOfPpm(QByteArrayView bytes);
