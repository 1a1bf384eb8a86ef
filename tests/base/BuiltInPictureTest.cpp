#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "base/ui/BuiltInPicture.h"

namespace {

QByteArray ppmOf(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PPM");
  return bytes;
}

QImage sample() {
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

TEST(BuiltInPicture, RefusesWhatItCannotRead) {
  const QByteArray good = ppmOf(sample());
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"empty", {}},
      {"text PPM", QByteArray("P3\n1 1\n255\n0 0 0\n")},
      {"16 bits a channel", QByteArray("P6\n1 1\n65535\n") + QByteArray(6, '\0')},
      {"cut short", good.left(good.size() - 1)},
      {"no width", QByteArray("P6\nx 1\n255\n") + QByteArray(3, '\0')},
      {"huge size", QByteArray("P6\n2000000000 2000000000\n255\n") + QByteArray(3, '\0')},
  };
  for (const auto& c : cases) EXPECT_TRUE(imageOfPpm(c.bytes).isNull()) << c.what;
}
