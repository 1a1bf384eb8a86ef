#include "toolchain/OutputText.h"

#include <QStringDecoder>

#include "base/Cp1252.h"

namespace {

// Stateful decoding, so a character cut in half at the end is not an error.
std::optional<QString> strictUtf8(QByteArrayView bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8.decode(bytes);
  if (utf8.hasError()) return std::nullopt;
  return text;
}

}  // namespace

QString decodeOutput(const QByteArray& bytes) {
  if (std::optional<QString> whole = strictUtf8(bytes)) return *whole;
  QString text;
  for (qsizetype start = 0; start < bytes.size();) {
    const qsizetype newline = bytes.indexOf('\n', start);
    const qsizetype end = newline < 0 ? bytes.size() : newline + 1;
    const QByteArrayView line = QByteArrayView(bytes).sliced(start, end - start);
    const std::optional<QString> utf8 = strictUtf8(line);
    text += utf8 ? *utf8 : cp1252::decode(line.toByteArray());
    start = end;
  }
  return text;
}

std::optional<QString> otherDecoding(const QString& text) {
  const QByteArray codePage = cp1252::encode(text);
  // Read as the code page: its bytes were not UTF-8.
  if (cp1252::decode(codePage) == text) {
    std::optional<QString> utf8 = strictUtf8(codePage);
    if (utf8 && *utf8 != text) return utf8;
    if (utf8) return std::nullopt;
  }
  const QString asCodePage = cp1252::decode(text.toUtf8());
  if (asCodePage == text) return std::nullopt;
  return asCodePage;
}
