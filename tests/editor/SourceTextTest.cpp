/*
 * Checks the source-text codec. decodeSource reads raw bytes into text plus a SourceFormat holding
 * encoding, byte-order mark and line ending. writeSourceFile and encodeSource turn text back into
 * bytes in a given format. firstUnstorable and withUnstorableReplaced report which characters an
 * encoding cannot hold. The round trip needs decoding and writing to agree on every format field,
 * or the shared samples would not come back byte for byte.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "base/FileReading.h"
#include "editor/SourceSamples.h"

TEST(SourceText, RecognisesAndWritesBackTheSameBytes) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.prg");
  for (const SourceSample& sample : sourceSamples()) {
    SCOPED_TRACE(sample.name);
    const SourceText source = decodeSource(sample.bytes);
    EXPECT_EQ(source.format.encoding, sample.encoding);
    EXPECT_EQ(source.format.byteOrderMark, sample.byteOrderMark);
    EXPECT_EQ(source.format.lineEnding, sample.lineEnding);
    // writeSourceFile takes a non-const format; the failed-write test below checks it is left as
    // it was.
    SourceFormat format = source.format;
    ASSERT_TRUE(writeSourceFile(path, source.text, format));
    QByteArray written;
    ASSERT_TRUE(readWholeFile(path, &written));
    EXPECT_EQ(written, sample.bytes);
  }
}

TEST(SourceText, DecodesToTheRightCharacters) {
  // The lone \xE9 before a space is not valid UTF-8, so the whole input is expected as
  // Windows-1252, where \x80 is the euro sign.
  EXPECT_EQ(decodeSource("caf\xE9 \x80").text, QString::fromUtf8("café €"));
  EXPECT_EQ(decodeSource("caf\xC3\xA9").text, QString::fromUtf8("café"));
  // A leading UTF-8 byte-order mark is recorded in the format and does not appear in the text.
  EXPECT_EQ(decodeSource("\xEF\xBB\xBFx").text, "x");
  const QString run(40, u'a');
  // \xE9 opens a three-byte UTF-8 sequence that is cut off at the end of input, so Windows-1252 is
  // still expected; the 40-character runs keep the odd bytes away from the start.
  EXPECT_EQ(decodeSource(run.toLatin1() + "\x80" + run.toLatin1() + "\xE9\x9F").text, run + QString::fromUtf8("€") + run + QString::fromUtf8("éŸ"));
}

TEST(SourceText, Windows1252NeverTurnsIntoUtf8OnItsOwn) {
  const SourceFormat format = decodeSource("caf\xE9\r\n").format;
  const QString text = QString::fromUtf8("café → 日本\r\n");
  // "café " is five code units, so the arrow at index 5 is the first character Windows-1252 cannot
  // store.
  EXPECT_EQ(firstUnstorable(text, format.encoding), 5);
  EXPECT_EQ(encodeSource(text, format), QByteArray("caf\xE9 ? ??\r\n"));
  EXPECT_EQ(withUnstorableReplaced(text), QString::fromUtf8("café ? ??\r\n"));
  EXPECT_EQ(withUnstorableReplaced(QString::fromUtf8("𝄞")), "?");  // one character, two code units
  // U+0081 and the euro sign both count as storable here.
  EXPECT_EQ(firstUnstorable(QString::fromUtf8("né €") + QChar(0x81), format.encoding), std::nullopt);
  EXPECT_EQ(firstUnstorable(text, TextEncoding::Utf8), std::nullopt);
  EXPECT_EQ(SourceFormat().encoding, TextEncoding::Windows1252);  // new documents
}

TEST(SourceText, FailedWriteKeepsTheOldFileAndFormat) {
  QTemporaryDir dir;
  SourceFormat format = decodeSource("caf\xE9").format;
  // A write into a folder that does not exist fails and leaves the format as Windows-1252, not
  // switched to UTF-8.
  EXPECT_FALSE(writeSourceFile(dir.filePath("missing/folder/a.prg"), QString::fromUtf8("日本"), format));
  EXPECT_EQ(format.encoding, TextEncoding::Windows1252);
  EXPECT_FALSE(readSourceFile(dir.filePath("nothing.prg")));
}
