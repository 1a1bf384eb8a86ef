/*
 * Tests the built-in picture readers: binary PPM as Qt writes it, and PAM with an alpha channel
 * built by hand. Both must reproduce the source pixels exactly. Both must return a null image for
 * inputs that are unsupported, damaged or too large.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "base/ui/BuiltInPicture.h"

namespace {

// Writes through a QBuffer into the byte array, so the reader gets exactly Qt's binary P6 output.
QByteArray ppmOf(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PPM");
  return bytes;
}

// Qt writes no PAM: the header by hand, then the RGBA bytes.
QByteArray pamOf(const QImage& image) {
  // RGBA8888 stores bytes in R, G, B, A order on every platform, matching the tuple type in the
  // header. Each row copies width times 4 bytes, which leaves out any scanline padding.
  const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
  QByteArray bytes = QStringLiteral("P7\nWIDTH %1\nHEIGHT %2\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n")
                         .arg(rgba.width())
                         .arg(rgba.height())
                         .toLatin1();
  for (int y = 0; y < rgba.height(); ++y)
    bytes.append(reinterpret_cast<const char*>(rgba.constScanLine(y)), rgba.width() * 4);
  return bytes;
}

QImage sample() {
  // Each channel is derived from x and y, so the pixels differ; at x = 6, y = 2 the pixel is (180,
  // 160, 135).
  QImage image(7, 3, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 30, y * 80, 255 - x * 20));
  return image;
}

}  // namespace

TEST(BuiltInPicture, ReadsWhatQtWritesPixelForPixel) {
  const QByteArray bytes = ppmOf(sample());
  ASSERT_TRUE(bytes.startsWith("P6"));
  const QImage read = imageOfPpm(bytes);
  ASSERT_EQ(read.size(), QSize(7, 3));
  EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), sample());
}

TEST(BuiltInPicture, ReadsAPamWithItsTransparency) {
  // Alpha is x*60+y, from 0 at the top left to 243 at x = 4, y = 3. ARGB32 is not premultiplied,
  // so the colours survive the round trip unchanged.
  QImage seeThrough(5, 4, QImage::Format_ARGB32);
  for (int y = 0; y < seeThrough.height(); ++y)
    for (int x = 0; x < seeThrough.width(); ++x) seeThrough.setPixel(x, y, qRgba(x * 50, y * 60, 90, x * 60 + y));
  const QImage read = imageOfPam(pamOf(seeThrough));
  ASSERT_EQ(read.size(), QSize(5, 4));
  EXPECT_EQ(read.convertToFormat(QImage::Format_ARGB32), seeThrough);
}

TEST(BuiltInPicture, RefusesWhatItCannotRead) {
  const QByteArray ppm = ppmOf(sample()), pam = pamOf(sample());
  // A header end followed by four zero bytes, one RGBA pixel. It is appended to the PAM headers
  // below so that each one fails only for its named reason.
  const QByteArray pixels("\nENDHDR\n" + QByteArray(4, '\0'));
  const struct {
    const char* what;
    QImage (*read)(QByteArrayView);
    QByteArray bytes;
  } cases[] = {
      {"empty PPM", imageOfPpm, {}},
      {"text PPM", imageOfPpm, QByteArray("P3\n1 1\n255\n0 0 0\n")},
      {"PPM of 16 bits a channel", imageOfPpm, QByteArray("P6\n1 1\n65535\n") + QByteArray(6, '\0')},
      {"PPM cut short", imageOfPpm, ppm.left(ppm.size() - 1)},
      {"PPM without width", imageOfPpm, QByteArray("P6\nx 1\n255\n") + QByteArray(3, '\0')},
      {"PPM of a huge size", imageOfPpm, QByteArray("P6\n2000000000 2000000000\n255\n") + QByteArray(3, '\0')},
      {"empty PAM", imageOfPam, {}},
      {"PAM without end of header", imageOfPam,
       QByteArray("P7\nWIDTH 1\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\n")},
      {"PAM without transparency", imageOfPam,
       QByteArray("P7\nWIDTH 1\nHEIGHT 1\nDEPTH 3\nMAXVAL 255\nTUPLTYPE RGB") + pixels},
      {"PAM of 16 bits a channel", imageOfPam,
       QByteArray("P7\nWIDTH 1\nHEIGHT 1\nDEPTH 4\nMAXVAL 65535\nTUPLTYPE RGB_ALPHA") + pixels},
      {"PAM without height", imageOfPam, QByteArray("P7\nWIDTH 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA") + pixels},
      {"PAM cut short", imageOfPam, pam.left(pam.size() - 1)},
      {"PAM of a huge size", imageOfPam,
       QByteArray("P7\nWIDTH 2000000000\nHEIGHT 2000000000\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA") + pixels},
  };
  // Every case must give a null image. The huge sizes claim about 4e18 pixels while supplying only
  // a few bytes.
  for (const auto& c : cases) EXPECT_TRUE(c.read(c.bytes).isNull()) << c.what;
}
