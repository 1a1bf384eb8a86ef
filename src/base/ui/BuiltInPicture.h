#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

// A picture built into the program uncompressed, as a binary PPM (P6) or,
// with transparency, a PAM (P7, RGB_ALPHA), 8 bits a channel: used where it
// is drawn at start, since Qt's own readers take some 65 instructions a
// pixel and this one a few. Any other resource, or a damaged one, is read by
// Qt's reader instead.
QImage readBuiltInPicture(const QString& resourcePath);

// The image a binary PPM holds, using `bytes` without copying them (they must
// outlive the image); a null image when they are not one of 8 bits a channel.
QImage imageOfPpm(QByteArrayView bytes);

// The same for a PAM of RGB_ALPHA tuples (not premultiplied).
QImage imageOfPam(QByteArrayView bytes);
