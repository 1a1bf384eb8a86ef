// Feeds arbitrary bytes to the language-definition reader as the contents of
// Help/fdl.lan, builds the editor language from it and colours a sample
// program and the input itself with that language: every byte of every line
// must be reported exactly once, in order.
#include <QByteArray>
#include <cstdlib>

#include "base/Cp1252.h"
#include "editor/FenixTokenizer.h"
#include "language/LanguageDefinition.h"

namespace {

const char kSample[] =
    "PROGRAM sample; // comment\n"
    "GLOBAL int score = 10; string name = \"a \"\"b\"; /* block\n"
    "still comment */ BEGIN\n"
    "  #define MAX 3\n"
    "  score = score * 2 + 0x1F - 'c';\n"
    "END\n";

void check(bool condition) {
  if (!condition) std::abort();
}

int tokenizeLines(const FenixTokenizer& tokenizer, const QByteArray& text, int state) {
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype end = text.indexOf('\n', start);
    end = end < 0 ? text.size() : end + 1;
    const QByteArray line = text.mid(start, end - start);
    qsizetype next = 0;
    state = tokenizer.tokenizeLine(line, state, [&](qsizetype at, qsizetype length, TokenKind) {
      check(at == next && length > 0);
      next += length;
    });
    check(next == line.size());
    start = end;
  }
  return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const LanguageDefinition definition = parseLanguageDefinition(cp1252::decode(bytes));
  check(definition.dataTypes.size() + definition.symbols.size() <= bytes.size());
  EditorLanguages languages;
  languages.registerLanguage(fenixEditorLanguage(definition));
  const std::optional<EditorLanguage> fenix = languages.find(QStringLiteral("FENIX"));
  check(fenix.has_value());
  const FenixTokenizer tokenizer(*fenix);
  const int state = tokenizeLines(tokenizer, QByteArray(kSample), 0);
  tokenizeLines(tokenizer, cp1252::decode(bytes).toUtf8(), state);
  return 0;
}
