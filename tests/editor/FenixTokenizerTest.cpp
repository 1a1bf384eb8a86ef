/*
 * Checks the editor's tokenizer for a language built from a small definition. Most tests feed
 * lines through tokenizeLine, passing each returned state into the next line so that comments and
 * strings can span lines, and compare the visible tokens with their kinds. One test also runs
 * styleLine and checks that each byte's style decodes, through tokenKindOfStyle, to the kind
 * tokenizeLine gave. That test also checks that long runs are split into pieces whose look-alike
 * styles follow fixed rules. The keyword lookup is probed directly through isKeyword in both case
 * modes.
 */
#include <gtest/gtest.h>

#include <QHash>
#include <QList>
#include <utility>

#include "editor/FenixTokenizer.h"
#include "language/LanguageDefinition.h"

namespace {

using Tokens = QList<std::pair<QString, TokenKind>>;

// parseLanguageDefinition reads the sections of this text and fenixEditorLanguage turns them into
// what the tokenizer takes. The tests below show words from both //#SENTENS and //#DATATYPE coming
// out as keywords (process as well as int), and the two quote characters listed under //#SIMBOLS
// opening strings.
EditorLanguage fenix() {
  return fenixEditorLanguage(parseLanguageDefinition(
      "//#SENTENS\nprocess\nbegin\nend\nif\nand\n\n//#DATATYPE\nint\nstring\n\n"
      "//#SIMBOLS\n(\n)\n;\n=\n,\n+\n.\n..\n\"\n'\n"));
}

// Tokenises the lines in turn, carrying the state; blanks are left out.
Tokens tokenize(const QStringList& lines) {
  FenixTokenizer tokenizer(fenix());
  Tokens tokens;
  int state = 0;
  for (const QString& line : lines) {
    const QByteArray bytes = line.toUtf8();
    qsizetype next = 0;
    // The callback must be called with spans that follow each other without gap or overlap. next
    // holds where the previous span ended, so a skipped or repeated byte fails the first check,
    // and after the line next must equal the byte count.
    state = tokenizer.tokenizeLine(bytes, state, [&](qsizetype start, qsizetype length, TokenKind kind) {
      EXPECT_EQ(start, next) << "every byte once, in order";
      next = start + length;
      const QString text = QString::fromUtf8(bytes.mid(start, length));
      // Only spans that are wholly blank are dropped, so the expected lists name just the visible
      // tokens, while a comment span keeps the newline it ends with.
      if (!text.trimmed().isEmpty()) tokens.append({text, kind});
    });
    EXPECT_EQ(next, bytes.size());
  }
  return tokens;
}

// A styled line's runs of one style, look-alikes told apart, as text.
QList<QByteArray> styleRuns(const QByteArray& line, const QByteArray& styles) {
  QList<QByteArray> runs;
  for (qsizetype i = 0; i < line.size(); ++i) {
    // A new run starts at byte 0 and wherever the style differs from the byte before. Two
    // neighbouring pieces of the same kind in different look-alike styles therefore come out as
    // two runs: "ab" styled 5,5 gives one run "ab", styled 5,6 gives "a" and "b".
    if (i == 0 || styles[i] != styles[i - 1]) runs.append(QByteArray());
    runs.last() += line[i];
  }
  return runs;
}

}  // namespace

// Runs of one style longer than Scintilla measures well are cut into pieces
// of one class of characters (words, blanks, digits, the rest) of under 30
// bytes, numbers into pieces of three digits, each piece in a look-alike style
// of its class: the same text always takes the same style, and pieces side by
// side differ, so that Scintilla measures each piece on its own and once.
TEST(FenixTokenizer, LongRunsOfOneStyleAreCutIntoPiecesInLookAlikeStyles) {
  const FenixTokenizer tokenizer(fenix());
  // 80 copies of "word " make 400 bytes, past the 300-byte comment that must stay whole, and are
  // expected back as each word and each blank on its own.
  const QByteArray words = QByteArray("word ").repeated(80);
  QList<QByteArray> wordRuns;
  for (int i = 0; i < 80; ++i) wordRuns << "word" << " ";
  struct Case {
    const char* what;
    QByteArray line;
    QList<QByteArray> runs;  // empty: checked below instead
  } cases[] = {
      {"a comment of 300 bytes stays whole", "//" + QByteArray(298, 'a'), {"//" + QByteArray(298, 'a')}},
      {"a longer comment is cut at its words", "// " + words, QList<QByteArray>{"//", " "} + wordRuns},
      {"code before it keeps its tokens", "x = 1; // " + words,
       QList<QByteArray>{"x", " ", "=", " ", "1", ";", " ", "//", " "} + wordRuns},
      {"numbers in threes", "// enemy12345(x);" + words,
       QList<QByteArray>{"//", " ", "enemy", "123", "45", "(", "x", ");"} + wordRuns},
      {"a word without blanks is cut into pieces", "//" + QByteArray(400, 'x'), {}},
      {"never inside a character", "//" + QString(200, QChar(0xE9)).toUtf8(), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // styleLine writes one style byte per input byte into this buffer, starting from state 0 as
    // tokenizeLine does below.
    QByteArray styles(c.line.size(), '\0');
    tokenizer.styleLine(c.line, 0, styles.data());
    QByteArray plain(c.line.size(), '\0');
    // plain records each byte's kind from the unsplit tokenization, stored as a char so that it
    // can be compared byte by byte with the kind decoded from the style.
    tokenizer.tokenizeLine(c.line, 0, [&](qsizetype at, qsizetype length, TokenKind kind) {
      plain.replace(at, length, QByteArray(length, static_cast<char>(kind)));
    });
    // Cutting into pieces may only change the style within a kind: every byte's style must still
    // decode to the kind that tokenizeLine reported for it.
    for (qsizetype i = 0; i < c.line.size(); ++i)
      ASSERT_EQ(tokenKindOfStyle(styles[i]), static_cast<TokenKind>(plain[i])) << "byte " << i;
    const QList<QByteArray> runs = styleRuns(c.line, styles);
    if (!c.runs.isEmpty()) {
      EXPECT_EQ(runs, c.runs);
      QHash<QByteArray, char> styleOfText;  // by kind and text
      qsizetype at = 0;
      for (const QByteArray& run : runs) {
        // The key starts with the kind byte, so the same text under two kinds is no clash. Within
        // one kind, the first style seen for a text must recur, for example for each of the 80
        // "word" pieces.
        const QByteArray key = static_cast<char>(tokenKindOfStyle(styles[at])) + run;
        EXPECT_EQ(styleOfText.value(key, styles[at]), styles[at]) << "the same text in two styles: " << run.data();
        styleOfText.insert(key, styles[at]);
        at += run.size();
      }
      continue;
    }
    // Cases without a fixed list are checked by shape. 400 'x' bytes, or 200 two-byte characters,
    // must give more than ten pieces, each under 30 bytes. A decode and re-encode must also return
    // each run unchanged, which fails if a cut falls between the bytes of one character.
    EXPECT_GT(runs.size(), 10);
    for (const QByteArray& run : runs) {
      EXPECT_LT(run.size(), 30);
      EXPECT_EQ(QString::fromUtf8(run).toUtf8(), run) << "a whole number of characters";
    }
  }
}

// With the definition's case handling, upper, lower and mixed case all match keywords. Words that
// merely contain a keyword, or add an underscore, stay identifiers, and a non-ASCII letter
// continues an identifier.
TEST(FenixTokenizer, KeywordsMatchInAnyCase) {
  const Tokens expected{{"PROCESS", TokenKind::Keyword}, {"Main", TokenKind::Identifier},
                        {"(", TokenKind::Operator},      {"INT", TokenKind::Keyword},
                        {"x", TokenKind::Identifier},    {")", TokenKind::Operator},
                        {"Begin", TokenKind::Keyword},   {"eNd", TokenKind::Keyword}};
  EXPECT_EQ(tokenize({"PROCESS Main(INT x) Begin eNd\n"}), expected);
  EXPECT_EQ(tokenize({"ending _end end_ niño"}),
            (Tokens{{"ending", TokenKind::Identifier},
                    {"_end", TokenKind::Identifier},
                    {"end_", TokenKind::Identifier},
                    {"niño", TokenKind::Identifier}}));
}

TEST(FenixTokenizer, Comments) {
  EXPECT_EQ(tokenize({"x=1; // if \"no string\"\r\n", "end"}),
            (Tokens{{"x", TokenKind::Identifier},
                    {"=", TokenKind::Operator},
                    {"1", TokenKind::Number},
                    {";", TokenKind::Operator},
                    {"// if \"no string\"\r\n", TokenKind::LineComment},
                    {"end", TokenKind::Keyword}}));
  EXPECT_EQ(tokenize({"a /* if */ b /* begin\n", "still // inside\n", "*/ end"}),
            (Tokens{{"a", TokenKind::Identifier},
                    {"/*", TokenKind::BlockComment},
                    {" if */", TokenKind::BlockComment},
                    {"b", TokenKind::Identifier},
                    {"/*", TokenKind::BlockComment},
                    {" begin\n", TokenKind::BlockComment},
                    {"still // inside\n", TokenKind::BlockComment},
                    {"*/", TokenKind::BlockComment},
                    {"end", TokenKind::Keyword}}));
}

TEST(FenixTokenizer, StringsWithDoubledDelimiters) {
  EXPECT_EQ(tokenize({R"(s = "say ""end"" // now"; t = 'it''s';)"}),
            (Tokens{{"s", TokenKind::Identifier},
                    {"=", TokenKind::Operator},
                    {"\"", TokenKind::String},
                    {R"(say ""end"" // now")", TokenKind::String},
                    {";", TokenKind::Operator},
                    {"t", TokenKind::Identifier},
                    {"=", TokenKind::Operator},
                    {"'", TokenKind::String},
                    {"it''s'", TokenKind::String},
                    {";", TokenKind::Operator}}));
  // A string may run over lines; the other quote does not close it.
  EXPECT_EQ(tokenize({"\"one ' \n", "two\" end"}),
            (Tokens{{"\"", TokenKind::String},
                    {"one ' \n", TokenKind::String},
                    {"two\"", TokenKind::String},
                    {"end", TokenKind::Keyword}}));
}

// Suffixes h, b and o may be in either case, and hex digits may follow a leading digit. "1..5"
// gives 1, two dots and 5, while "x1" stays one identifier.
TEST(FenixTokenizer, Numbers) {
  for (const char* number : {"123", "1.5", "0FFh", "0ffH", "1010b", "17o", "0"}) {
    EXPECT_EQ(tokenize({number}), (Tokens{{number, TokenKind::Number}})) << number;
  }
  EXPECT_EQ(tokenize({"x1 1..5 a.b"}), (Tokens{{"x1", TokenKind::Identifier},
                                               {"1", TokenKind::Number},
                                               {".", TokenKind::Operator},
                                               {".", TokenKind::Operator},
                                               {"5", TokenKind::Number},
                                               {"a", TokenKind::Identifier},
                                               {".", TokenKind::Operator},
                                               {"b", TokenKind::Identifier}}));
}

// '#' starts a directive only as the first non-blank character of a line. The rest of that line is
// then tokenized as usual, and a '#' met elsewhere gets the Default kind.
TEST(FenixTokenizer, PreprocessorLines) {
  EXPECT_EQ(tokenize({"  #define MAX 10 // top\n", "a # b"}),
            (Tokens{{"#define", TokenKind::Preprocessor},
                    {"MAX", TokenKind::Identifier},
                    {"10", TokenKind::Number},
                    {"// top\n", TokenKind::LineComment},
                    {"a", TokenKind::Identifier},
                    {"#", TokenKind::Default},
                    {"b", TokenKind::Identifier}}));
  // A '#' inside a comment that began on an earlier line is no directive.
  EXPECT_EQ(tokenize({"/*\n", "#define */"}),
            (Tokens{{"/*", TokenKind::BlockComment}, {"#define */", TokenKind::BlockComment}}));
}

// Words are ruled out by their first byte and length before the keyword set
// is searched; words at the edges of that shortcut must still be found.
TEST(FenixTokenizer, KeywordLookupAtTheEdgesOfItsShortcut) {
  // Lengths 63, 64 and 65 sit around the length limit of the shortcut. The expectations show that
  // the 65-byte word is found only in case-sensitive mode.
  const QByteArray long63(63, 'k');
  const QByteArray long64 = "z" + QByteArray(63, 'q');
  const QByteArray long65(65, 'w');
  EditorLanguage language;
  // Keywords are set directly as newline-separated text, without parseLanguageDefinition. The long
  // words are ASCII, so fromLatin1 keeps them as they are.
  language.keywords = QStringLiteral("if\n_x9\nÉtat\n") + QString::fromLatin1(long63 + '\n' + long64 + '\n' + long65);
  struct Case {
    QByteArray word;
    bool whenCaseFolded, whenCaseSensitive;
  } cases[] = {
      {"if", true, true},         {"IF", true, false},      {"i", false, false},     {"iff", false, false},
      {"_x9", true, true},        {"_X9", true, false},     {"x9", false, false},    {"État", true, true},
      {"état", true, false},      {"ÉTAT", true, false},    {long63, true, true},    {long63.toUpper(), true, false},
      {long63 + 'k', false, false}, {long64, true, true}, {long64.toUpper(), true, false}, {long65, false, true},
  };
  // Case sensitivity is set on the language, so a fresh tokenizer is built from it for each mode.
  for (const bool caseSensitive : {false, true}) {
    language.caseSensitive = caseSensitive;
    const FenixTokenizer tokenizer(language);
    for (const Case& c : cases)
      EXPECT_EQ(tokenizer.isKeyword(c.word), caseSensitive ? c.whenCaseSensitive : c.whenCaseFolded)
          << c.word.constData() << (caseSensitive ? " (case-sensitive)" : "");
  }
}
