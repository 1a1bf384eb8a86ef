#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>

#include "base/Cp1252.h"
#include "language/DeclarationSection.h"
#include "language/LanguageDefinition.h"
#include "language/Tokenizer.h"

namespace {

Tokenizer shippedTokenizer() {
  QFile file(QStringLiteral(CORVANE_BUILD_PROGRAM_DIR "/Help/fdl.lan"));
  file.open(QIODevice::ReadOnly);
  return Tokenizer(parseLanguageDefinition(cp1252::decode(file.readAll())).symbols);
}

}  // namespace

// Each answer comes from the lines and their comment states alone: asked in
// any order, a line gets the same answer.
TEST(DeclarationSection, ALineLooksUpwardsForTheWordThatDecides) {
  const QStringList document = {
      "global",             // 0
      "  int score;",       // 1
      "end",                // 2
      "process p(a)",       // 3
      "private int b;",     // 4
      "begin",              // 5
      "  x = 1;",           // 6
      "end",                // 7
      "/* global",          // 8
      "  comment */ y",     // 9: starts inside the comment
      "const /* end */",    // 10
      "  MAX = 3;",         // 11
  };
  const auto lineAt = [&](int i) { return document.at(i); };
  const auto startsInBlockComment = [](int i) { return i == 9; };
  const Tokenizer tokenizer = shippedTokenizer();
  struct Case {
    int line;
    bool expected;
  };
  std::vector<Case> cases = {{1, true},   {0, true},  {3, true},   {4, true}, {6, false},
                             {7, false},  {9, false}, {11, true}, {10, true}};
  for (int pass = 0; pass < 2; ++pass) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "line " << c.line << ", pass " << pass);
      EXPECT_EQ(IsInDeclarationSection(tokenizer, c.line, lineAt, startsInBlockComment), c.expected);
    }
    std::reverse(cases.begin(), cases.end());
  }
}

// The comment states come from the caller: the same lines read inside a
// comment decide nothing.
TEST(DeclarationSection, LinesInsideABlockCommentDecideNothing) {
  const QStringList document = {"global", "/*", "end", "*/ int x;"};
  const auto lineAt = [&](int i) { return document.at(i); };
  const Tokenizer tokenizer = shippedTokenizer();
  EXPECT_TRUE(IsInDeclarationSection(tokenizer, 3, lineAt, [](int i) { return i == 2 || i == 3; }));
  EXPECT_FALSE(IsInDeclarationSection(tokenizer, 3, lineAt, [](int) { return false; }));
}
