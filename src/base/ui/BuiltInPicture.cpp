#include "base/ui/BuiltInPicture.h"

#include <QResource>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// The next header field; `at` moves past it and the one blank that ends it.
QByteArrayView nextField(QByteArrayView bytes, qsizetype& at) {
  const qsizetype start = at;
  while (at < bytes.size() && !isBlank(bytes[at])) ++at;
  const QByteArrayView field = bytes.sliced(start, at - start);
  if (at < bytes.size()) ++at;
  return field;
}

}  // namespace

QImage imageOfPpm(QByteArrayView bytes) {
  qsizetype at = 0;
  const QByteArrayView magic = nextField(bytes, at);
  const int width = nextField(bytes, at).toInt();
  const int height = nextField(bytes, at).toInt();
  const int largest = nextField(bytes, at).toInt();
  if (magic != "P6" || largest != 255 || width <= 0 || height <= 0) return {};
  if ((bytes.size() - at) / 3 / width < height) return {};  // too short for its size
  return QImage(reinterpret_cast<const uchar*>(bytes.data() + at), width, height, qsizetype(width) * 3,
                QImage::Format_RGB888);
}

QImage readBuiltInPicture(const QString& resourcePath) {
  const QResource resource(resourcePath);
  if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
    // A resource's bytes live as long as the program.
    const QImage image = imageOfPpm(QByteArrayView(reinterpret_cast<const char*>(resource.data()), resource.size()));
    if (!image.isNull()) return image;
  }
  return QImage(resourcePath);
}
