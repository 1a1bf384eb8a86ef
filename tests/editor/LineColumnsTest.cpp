/*
 * Checks that LineColumns, asked for a column, gives the same answer as a count from the line's
 * start even though it keeps points along lines and counts from a nearby one. The fixture holds a
 * text of two long lines between short ones and tells the cache through edited of every insertion
 * and removal. column() supplies the counting callback, and sweep compares many positions with a
 * fresh count after each edit.
 */
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <vector>

#include "editor/LineColumns.h"

// Columns remembered along long lines must stay those of a fresh count from
// the line's start, whatever is edited before, inside or after them.
namespace {

// A text of several lines whose columns are counted afresh for comparison.
struct Text {
  QByteArray bytes;

  // When no newline comes before the position, lastIndexOf returns -1 and the +1 turns it into 0.
  long lineStart(long position) const { return position == 0 ? 0 : bytes.lastIndexOf('\n', position - 1) + 1; }
  // Columns are QString UTF-16 units, so a four-byte character counts as two.
  long count(long from, long to) const { return QString::fromUtf8(bytes.mid(from, to - from)).size(); }
  long freshColumn(long position) const { return count(lineStart(position), position); }
  // Steps back over UTF-8 continuation bytes (top bits 10), so that a probe never lands inside a
  // character.
  long charStart(long position) const {
    while (position > 0 && position < bytes.size() && (bytes.at(position) & 0xC0) == 0x80) --position;
    return position;
  }
};

// A line of `chars` characters mixing one-, two- and four-byte ones.
QByteArray longLine(int chars) {
  const QByteArray pieces[] = {"x = ", "ñ", "12; ", "\xF0\x9F\x98\x80", "say(\"é\"); "};
  QByteArray line;
  // The loop tests the byte length and appends whole pieces, so the line is at least `chars` bytes
  // and ends on a character boundary.
  for (int i = 0; line.size() < chars; ++i) line += pieces[i % 5];
  return line;
}

class LineColumnsTest : public ::testing::Test {
 protected:
  // The callback gets a span and the column at its start, and returns the column at its end.
  // LineColumns chooses the point to count from.
  long column(long position) {
    return columns.column(text.lineStart(position), position,
                          [this](long from, long to, long column) { return column + text.count(from, to); });
  }
  // Asks for columns over the whole text, forwards then backwards, so that
  // points are remembered all along the lines, and checks each answer.
  void sweep(const char* after) {
    SCOPED_TRACE(after);
    std::vector<long> positions;
    // Probes every 997 bytes, plus the end of the text.
    for (long p = 0; p <= text.bytes.size(); p += 997) positions.push_back(p);
    positions.push_back(text.bytes.size());
    for (int pass = 0; pass < 2; ++pass) {
      for (long p : positions) {
        p = text.charStart(p);
        ASSERT_EQ(column(p), text.freshColumn(p)) << "at " << p;
      }
      // The reversed second pass asks for positions behind points already remembered.
      std::reverse(positions.begin(), positions.end());
    }
  }
  void insert(long position, const QByteArray& bytes) {
    columns.edited(position);
    text.bytes.insert(position, bytes);
    columns.edited(position);
  }
  void remove(long position, long length) {
    columns.edited(position);
    text.bytes.remove(position, length);
    columns.edited(position);
  }

  Text text{"PROCESS main()\n" + longLine(30000) + "\n" + longLine(20000) + "\nEND\n"};
  LineColumns columns;
};

}  // namespace

TEST_F(LineColumnsTest, StayRightThroughEdits) {
  sweep("first count");
  // second and third are where the two long lines start.
  const long second = text.bytes.indexOf('\n') + 1;
  const long third = text.bytes.indexOf('\n', second) + 1;
  struct Edit {
    const char* what;
    long position;
    QByteArray inserted;
    long removed;
  } edits[] = {
      {"a character typed near the end of the long line", third - 50, "\xC3\xA9", 0},
      {"a character deleted there", third - 50, {}, 2},
      {"a wide character typed in its middle", second + 15000, "\xF0\x9F\x98\x80", 0},
      {"a line break splitting it", second + 9000, "\n", 0},
      {"the break taken out again", second + 9000, {}, 1},
      {"a line joining the next one", third - 1, {}, 1},
      {"text added on the line above", 3, "abc", 0},
      {"the first line's break removed", second - 1, {}, 1},
  };
  // After each edit the whole text is swept, so a point left stale by any earlier edit shows up
  // too.
  for (const Edit& edit : edits) {
    if (edit.removed)
      remove(edit.position, edit.removed);
    else
      insert(edit.position, edit.inserted);
    sweep(edit.what);
  }
}

// After one call for each line, ten rounds alternating between the two must count fewer than 100
// bytes in all, which holds only if each line keeps its own point.
TEST_F(LineColumnsTest, TheTwoEndsOfASelectionOnDifferentLinesKeepTheirPoints) {
  const long second = text.bytes.indexOf('\n') + 1;
  const long third = text.bytes.indexOf('\n', second) + 1;
  long counted = 0;
  const LineColumns::Count counting = [&](long from, long to, long column) {
    counted += to - from;
    return column + text.count(from, to);
  };
  const long anchor = text.charStart(second + 25000);
  const long caret = text.charStart(third + 15000);
  columns.column(second, anchor, counting);
  columns.column(third, caret, counting);
  counted = 0;
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(columns.column(second, anchor, counting), text.freshColumn(anchor));
    EXPECT_EQ(columns.column(third, caret, counting), text.freshColumn(caret));
  }
  EXPECT_LT(counted, 100) << "counted from the remembered points, not from the lines' starts";
}
