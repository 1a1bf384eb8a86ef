#include <gtest/gtest.h>

#include <QList>
#include <utility>

#include "editor/FenixTokenizer.h"
#include "editor/LanguageDefinition.h"

namespace {

using Tokens = QList<std::pair<QString, TokenKind>>;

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
    state = tokenizer.tokenizeLine(bytes, state, [&](qsizetype start, qsizetype length, TokenKind kind) {
      EXPECT_EQ(start, next) << "every byte once, in order";
      next = start + length;
      const QString text = QString::fromUtf8(bytes.mid(start, length));
      if (!text.trimmed().isEmpty()) tokens.append({text, kind});
    });
    EXPECT_EQ(next, bytes.size());
  }
  return tokens;
}

}  // namespace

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
