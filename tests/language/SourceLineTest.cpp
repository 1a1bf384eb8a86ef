#include <gtest/gtest.h>

#include <QString>

#include "language/SourceLine.h"

namespace {

struct Prepared {
  QString text;
  bool inBlockComment;
};

// prepare updates inBlockComment, and its result is made a QString here because the two buffers it
// was built in are local.
Prepared prepared(const QString& line, bool inBlockComment) {
  QString normalized;
  QString stripped;
  const QString text = sourceline::prepare(line, inBlockComment, normalized, stripped).toString();
  return {text, inBlockComment};
}

}  // namespace

// A line is looked at four characters at a time: control characters and
// slashes are found wherever they stand, beside any other character. (What
// comment removal leaves is trimmed by the word splitter.)
TEST(SourceLine, PrepareNormalisesAndStripsWhereverTheCharactersStand) {
  struct Case {
    QString line;
    bool inBlockComment;
    QString expected;
    bool stillInBlockComment;
  };
  // Code units with high bits set, placed around the tab and the comment to check they are never
  // taken for control characters or slashes.
  const QString high = QString(QChar(0xFFFF)) + QChar(0x8000) + QChar(0x7FFF);
  // The \x0B, \x01 and \t at offsets 7, 8 and 9 fall at different spots in the groups of four.
  // "int a; // note" keeps its trailing space because trimming comes before comment stripping.
  const Case cases[] = {
      {"int a;", false, "int a;", false},
      {"\tint a;", false, "int a;", false},
      {"int\ta;", false, "int a;", false},
      {"int a;\t", false, "int a;", false},
      {"abcdefg\x0B" "h", false, "abcdefg h", false},
      {"abcdefgh\x01", false, QString("abcdefgh\x01"), false},
      {"abcdefghi\t", false, "abcdefghi", false},
      {"int a;xy//", false, "int a;xy", false},
      {high + "\t" + high, false, high + " " + high, false},
      {"int a; // note", false, "int a; ", false},
      {"abcdefg/", false, "abcdefg/", false},
      {high + "/*x*/" + high, false, high + high, false},
      {"int a; /* open", false, "int a; ", true},
      {"still inside", true, "", true},
      {"done */ int b;", true, " int b;", false},
      {"\x0C/* a */\tint c;", false, " int c;", false},
  };
  for (const Case& each : cases) {
    const Prepared result = prepared(each.line, each.inBlockComment);
    EXPECT_EQ(result.text, each.expected) << each.line.toStdString();
    EXPECT_EQ(result.inBlockComment, each.stillInBlockComment) << each.line.toStdString();
  }
}
