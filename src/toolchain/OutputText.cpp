#include "toolchain/OutputText.h"

#include <QFile>
#include <QStringDecoder>

#include "base/Cp1252.h"

QString decodeOutput(const QByteArray& bytes) {
  // Stateful decoding, so a character cut in half at the end is not an error.
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8.decode(bytes);
  if (!utf8.hasError()) return text;
  return cp1252::decode(bytes);
}

std::optional<QString> readOutputFile(const QString& path, qint64 maxBytes) {
  QFile file(path);
  if (!file.exists() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  const qint64 size = file.size();
  if (size > maxBytes && !file.seek(size - maxBytes)) return std::nullopt;
  QByteArray bytes = file.read(maxBytes);
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  // A cut into the middle of a UTF-8 character starts at the next whole one.
  if (size > maxBytes) {
    qsizetype skip = 0;
    while (skip < 3 && skip < bytes.size() && (static_cast<unsigned char>(bytes[skip]) & 0xC0) == 0x80) ++skip;
    bytes.remove(0, skip);
  }
  return decodeOutput(bytes);
}
