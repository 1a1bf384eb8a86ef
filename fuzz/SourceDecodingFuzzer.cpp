// Feeds arbitrary bytes to source decoding as the contents of a source file.
// Saving the decoded text unchanged must give the very same bytes in the same
// format, the text must survive the editor's UTF-8 buffer unchanged, and an
// edit the file's encoding cannot hold must be found before saving.
#include <QByteArray>
#include <algorithm>
#include <cstdlib>

#include "language/SourceText.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

// The style of the first line break, as the decoder must report it.
LineEnding firstLineBreak(const QString& text) {
  const qsizetype lf = text.indexOf(u'\n');
  const qsizetype cr = text.indexOf(u'\r');
  if (cr < 0 || (lf >= 0 && lf < cr)) return LineEnding::Lf;
  return cr + 1 == lf ? LineEnding::CrLf : LineEnding::Cr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const SourceText source = decodeSource(bytes);
  check(source.text.size() <= bytes.size());
  check(source.format.lineEnding == firstLineBreak(source.text));
  check(QString::fromUtf8(source.text.toUtf8()) == source.text);

  check(encodeSource(source.text, source.format) == bytes);
  // Valid UTF-8 beyond ASCII is always read as UTF-8.
  const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (!ascii && QString::fromUtf8(bytes).toUtf8() == bytes) check(source.format.encoding == TextEncoding::Utf8);

  // An edit that Windows-1252 cannot hold is found at its first character,
  // and saved as UTF-8 it reads back unchanged.
  const QString edited = source.text + QStringLiteral("\u20AC\u4E2D");
  const std::optional<qsizetype> unstorable = firstUnstorable(edited, source.format.encoding);
  if (source.format.encoding == TextEncoding::Windows1252)
    check(unstorable == source.text.size() + 1);
  else
    check(!unstorable);
  SourceFormat utf8 = source.format;
  utf8.encoding = TextEncoding::Utf8;
  check(decodeSource(encodeSource(edited, utf8)).text == edited);
  return 0;
}
