#include "language/SourceText.h"

#include "base/AtomicFile.h"
#include "base/FileReading.h"
#include "base/Cp1252.h"

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);

// Each line ending's characters and name.
struct LineEndingForm {
  const char* characters;
  const char* name;
};

LineEndingForm formOf(LineEnding ending) {
  switch (ending) {
    case LineEnding::CrLf: return {"\r\n", "CRLF"};
    case LineEnding::Cr: return {"\r", "CR"};
    case LineEnding::Lf: break;
  }
  return {"\n", "LF"};
}

// Decoding and encoding back must give the very same bytes: this refuses
// malformed, overlong and surrogate sequences alike.
std::optional<QString> strictUtf8(const QByteArray& bytes) {
  QString text = QString::fromUtf8(bytes);
  if (text.toUtf8() != bytes) return std::nullopt;
  return text;
}

// Whether a UTF-8 character can begin at `at`: a lead byte followed by the
// continuation bytes it calls for. Windows-1252 text nearly always fails here
// at its first accented letter, which spares decoding it all as UTF-8 first.
bool mayStartUtf8(const QByteArray& bytes, qsizetype at) {
  const auto byte = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(at);
  const int continuations = lead >= 0xC2 && lead <= 0xDF   ? 1
                            : lead >= 0xE0 && lead <= 0xEF ? 2
                            : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                           : 0;
  if (continuations == 0 || at + continuations >= bytes.size()) return false;
  for (int i = 1; i <= continuations; ++i)
    if ((byte(at + i) & 0xC0) != 0x80) return false;
  return true;
}

}  // namespace

// The first break decides. Qt's searches test many units at once: a program
// on one 3 MB line has no break to find.
LineEnding detectLineEnding(const QString& text) {
  const qsizetype lf = text.indexOf(u'\n');
  const qsizetype cr = QStringView(text).first(lf < 0 ? text.size() : lf).indexOf(u'\r');
  if (cr < 0) return LineEnding::Lf;
  return cr + 1 < text.size() && text.at(cr + 1) == u'\n' ? LineEnding::CrLf : LineEnding::Cr;
}

QString lineBreak(LineEnding ending) { return QString::fromLatin1(formOf(ending).characters); }

QString lineEndingName(LineEnding ending) { return QString::fromLatin1(formOf(ending).name); }

SourceText decodeSource(const QByteArray& bytes) {
  SourceText result;
  const bool bom = bytes.startsWith(kUtf8Bom);
  std::optional<QString> utf8;
  // Plain ASCII is both; Fenix sources are Windows-1252, so it is read as that.
  const qsizetype firstNonAscii = cp1252::asciiPrefix(bytes);
  if (bom || (firstNonAscii < bytes.size() && mayStartUtf8(bytes, firstNonAscii)))
    utf8 = strictUtf8(bom ? bytes.mid(kUtf8Bom.size()) : bytes);
  if (utf8) {
    result.text = *utf8;
    result.format.encoding = TextEncoding::Utf8;
    result.format.byteOrderMark = bom;
  } else {
    result.text = cp1252::decode(bytes);
    result.format.encoding = TextEncoding::Windows1252;
  }
  result.format.lineEnding = detectLineEnding(result.text);
  return result;
}

QByteArray encodeSource(const QString& text, const SourceFormat& format) {
  if (format.encoding == TextEncoding::Windows1252) return cp1252::encode(text);
  return format.byteOrderMark ? kUtf8Bom + text.toUtf8() : text.toUtf8();
}

// ASCII bytes never occur inside a UTF-8 sequence, so the text splits at
// them into runs that decode on their own. A run that does not come back as
// the same bytes (malformed, or a mark the decoder drops) leaves the whole
// text to encodeSource.
QByteArray encodeUtf8Source(const QByteArray& utf8, const SourceFormat& format) {
  const bool toWindows1252 = format.encoding == TextEncoding::Windows1252;
  QByteArray encoded;
  if (toWindows1252) encoded.reserve(utf8.size());
  const qsizetype size = utf8.size();
  for (qsizetype at = 0; at < size;) {
    const qsizetype high = at + cp1252::asciiPrefix(QByteArrayView(utf8).sliced(at));
    if (toWindows1252) encoded.append(utf8.constData() + at, high - at);
    qsizetype runEnd = high;
    while (runEnd < size && static_cast<unsigned char>(utf8[runEnd]) >= 0x80) ++runEnd;
    if (runEnd == high) break;
    const QByteArrayView run = QByteArrayView(utf8).sliced(high, runEnd - high);
    const QString characters = QString::fromUtf8(run);
    if (characters.toUtf8() != run) return encodeSource(QString::fromUtf8(utf8), format);
    if (toWindows1252) encoded.append(cp1252::encode(characters));
    at = runEnd;
  }
  if (toWindows1252) return encoded;
  return format.byteOrderMark ? kUtf8Bom + utf8 : utf8;
}

std::optional<qsizetype> firstUnstorable(const QString& text, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8) return std::nullopt;
  for (qsizetype i = 0; i < text.size(); ++i)
    if (!cp1252::canEncode(text[i].unicode())) return i;
  return std::nullopt;
}

QString withUnstorableReplaced(const QString& text) { return cp1252::decode(cp1252::encode(text)); }

std::optional<SourceText> readSourceFile(const QString& path, QString* error) {
  QByteArray bytes;
  if (!readWholeFile(path, &bytes, error)) return std::nullopt;
  return decodeSource(bytes);
}

bool writeSourceFile(const QString& path, const QString& text, const SourceFormat& format, QString* error) {
  return writeFileAtomically(path, encodeSource(text, format), error);
}
