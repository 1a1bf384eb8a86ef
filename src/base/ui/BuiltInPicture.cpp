/*
 * Reads uncompressed PPM and PAM resources in place as QImages that point at the resource bytes,
 * and hands anything else to Qt's own reader. readBuiltInPicture picks the parser by the "P7"
 * prefix. imageOfPpm takes four blank-separated header fields through nextField, while imageOfPam
 * reads "NAME value" lines up to ENDHDR. Both check with holdsRows that enough pixel bytes follow
 * before wrapping them without a copy.
 */
#include "base/ui/BuiltInPicture.h"

#include <QResource>

namespace {

// Only these four separate header fields; any other byte belongs to a field.
bool isBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// The next header field; `at` moves past it and the one blank that ends it.
QByteArrayView nextField(QByteArrayView bytes, qsizetype& at) {
  // Example: for "P6 4 2 255\n" with `at` at 0, the field is "P6" and `at` ends at 3, just past
  // the space.
  const qsizetype start = at;
  while (at < bytes.size() && !isBlank(bytes[at])) ++at;
  const QByteArrayView field = bytes.sliced(start, at - start);
  // At the end of the bytes there is no blank to skip, so later fields come out empty, toInt gives
  // 0 and the size check rejects the picture.
  if (at < bytes.size()) ++at;
  return field;
}

// Whether `bytes` hold at least `rows` rows of `rowBytes` after `at`.
bool holdsRows(QByteArrayView bytes, qsizetype at, qsizetype rowBytes, int rows) {
  // Dividing rather than multiplying rowBytes by rows keeps a huge width times height from
  // overflowing; e.g. 10 bytes left with rowBytes 6 gives 1 row, which is too few for rows 2.
  return (bytes.size() - at) / rowBytes >= rows;
}

}  // namespace

QImage imageOfPpm(QByteArrayView bytes) {
  qsizetype at = 0;
  const QByteArrayView magic = nextField(bytes, at);
  const int width = nextField(bytes, at).toInt();
  const int height = nextField(bytes, at).toInt();
  const int largest = nextField(bytes, at).toInt();
  // Because the single blank after the maximum was skipped, `at` now stands on the first pixel
  // byte.
  if (magic != "P6" || largest != 255 || width <= 0 || height <= 0) return {};
  // Widening before multiplying keeps a width near the int limit from overflowing.
  if (!holdsRows(bytes, at, qsizetype(width) * 3, height)) return {};  // too short for its size
  return QImage(reinterpret_cast<const uchar*>(bytes.data() + at), width, height, qsizetype(width) * 3,
                QImage::Format_RGB888);
}

// The header is "P7", then one "NAME value" a line up to "ENDHDR".
QImage imageOfPam(QByteArrayView bytes) {
  // Searching for the whole line keeps the header loop bounded; headerEnd points at the newline
  // that comes before ENDHDR.
  const QByteArrayView end("\nENDHDR\n");
  const qsizetype headerEnd = bytes.indexOf(end);
  if (!bytes.startsWith("P7\n") || headerEnd < 0) return {};
  int width = 0, height = 0, depth = 0, largest = 0;
  QByteArrayView tuple;
  // Starts at 3, past "P7\n".
  for (qsizetype at = 3; at < headerEnd;) {
    qsizetype lineEnd = bytes.indexOf('\n', at);
    // The last header line ends at headerEnd, not at the newline that belongs to ENDHDR.
    if (lineEnd < 0 || lineEnd > headerEnd) lineEnd = headerEnd;
    const QByteArrayView line = bytes.sliced(at, lineEnd - at);
    at = lineEnd + 1;
    const qsizetype blank = line.indexOf(' ');
    if (blank < 0) continue;
    // Trimming the value keeps a trailing '\r' or extra spaces from making toInt fail.
    const QByteArrayView name = line.first(blank), value = line.sliced(blank + 1).trimmed();
    if (name == "WIDTH") width = value.toInt();
    else if (name == "HEIGHT") height = value.toInt();
    else if (name == "DEPTH") depth = value.toInt();
    else if (name == "MAXVAL") largest = value.toInt();
    else if (name == "TUPLTYPE") tuple = value;
  }
  const qsizetype at = headerEnd + end.size();
  // A field missing from the header keeps its 0 or empty value, so a header without it is
  // rejected.
  if (depth != 4 || largest != 255 || tuple != "RGB_ALPHA" || width <= 0 || height <= 0) return {};
  if (!holdsRows(bytes, at, qsizetype(width) * 4, height)) return {};
  return QImage(reinterpret_cast<const uchar*>(bytes.data() + at), width, height, qsizetype(width) * 4,
                QImage::Format_RGBA8888);
}

QImage readBuiltInPicture(const QString& resourcePath) {
  const QResource resource(resourcePath);
  // A compressed resource's data() holds compressed bytes, which cannot be read as pixels in
  // place.
  if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
    // A resource's bytes live as long as the program.
    const QByteArrayView bytes(reinterpret_cast<const char*>(resource.data()), resource.size());
    // Anything that does not start with "P7" is tried as a PPM, and imageOfPpm rejects it unless
    // its magic is "P6".
    const QImage image = bytes.startsWith("P7") ? imageOfPam(bytes) : imageOfPpm(bytes);
    if (!image.isNull()) return image;
  }
  // Also reached for a path that names no resource.
  return QImage(resourcePath);
}
