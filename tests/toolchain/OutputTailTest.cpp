#include <gtest/gtest.h>

#include <QLocale>

#include "toolchain/OutputTail.h"

namespace {

TEST(OutputTailTest, KeepsEverythingUntilTheLimit) {
  OutputTail tail(64);
  tail.append("one\n");
  tail.append("tw");
  tail.append("o\n");
  EXPECT_EQ(tail.text(), "one\ntwo\n");
  EXPECT_EQ(tail.droppedBytes(), 0);
  tail.clear();
  EXPECT_TRUE(tail.isEmpty());
  EXPECT_EQ(tail.text(), "");
}

// A game printing without end: memory stays bounded, the tail starts with a
// whole line, and a note says how much was left out before it.
TEST(OutputTailTest, AnEndlessStreamKeepsABoundedTailOfWholeLines) {
  OutputTail tail(1000);
  qint64 written = 0;
  for (int i = 0; i < 20000; ++i) {
    const QByteArray line = "line " + QByteArray::number(i) + "\n";
    tail.append(line);
    written += line.size();
  }
  const QString text = tail.text();
  const QString note = QStringLiteral("[%1 bytes of earlier output left out]\n");
  ASSERT_TRUE(text.startsWith('[')) << text.left(80).toStdString();
  const QString kept = text.mid(text.indexOf('\n') + 1);
  EXPECT_TRUE(kept.startsWith("line ")) << kept.left(20).toStdString();
  EXPECT_TRUE(kept.endsWith("line 19999\n"));
  EXPECT_LE(kept.size(), 2000);
  EXPECT_GE(kept.size(), 1000);
  EXPECT_EQ(tail.droppedBytes() + kept.size(), written);
  EXPECT_EQ(text.left(text.indexOf('\n') + 1),
            note.arg(QLocale(QLocale::English).toString(tail.droppedBytes())));
}

TEST(OutputTailTest, OneHugeChunkWithoutLinesIsCutAtACharacter) {
  OutputTail tail(101);
  // 'é' in UTF-8 is two bytes: the cut falls inside one.
  const QByteArray accents = QString(301, QChar(0xe9)).toUtf8();
  tail.append(accents);
  const QString kept = tail.text().mid(tail.text().indexOf('\n') + 1);
  EXPECT_EQ(kept, QString(kept.size(), QChar(0xe9)));
  EXPECT_EQ(tail.droppedBytes() + 2 * kept.size(), accents.size());
  EXPECT_LE(kept.size(), 50);
}

// A text panel lays a line out whole: a line of megabytes would hold the window.
TEST(OutputTailTest, AVeryLongLineShowsOnlyItsEnd) {
  OutputTail tail;
  tail.append("first\n" + QByteArray(10000, 'a') + "b\nshort\n");
  EXPECT_EQ(tail.text(), "first\n[\u2026]" + QString(OutputTail::kMaxLineLength - 2, 'a') + "b\nshort\n");
}

TEST(OutputTailTest, InvalidUtf8LinesAreReadAsTheCodePage) {
  OutputTail tail;
  tail.append("caf\xe9\n\xff\xfe\n");
  tail.append("ni\xc3\xb1o\n");
  EXPECT_EQ(tail.text(), QString::fromUtf8("caf\u00e9\n\u00ff\u00fe\nni\u00f1o\n"));
}

}  // namespace
