/*
 * Tests the source text codec: decodeSource finds a file's encoding, mark and line ending, and
 * writeSourceFile stores text back with that format. Helpers find and replace characters
 * Windows-1252 can't store. Every sample must round-trip to its exact bytes, and a Windows-1252
 * file stays Windows-1252, turning what it can't store into ?. encodeUtf8Source must agree with
 * encodeSource on any bytes.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "base/FileReading.h"
#include "language/SourceSamples.h"
#include "language/SourceText.h"

// Writing the decoded text with the recognised format must give back byte for byte what was read,
// mark, line ends and a missing final newline included.
TEST(SourceText, RecognisesAndWritesBackTheSameBytes) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.prg");
  for (const SourceSample& sample : sourceSamples()) {
    SCOPED_TRACE(sample.name);
    const SourceText source = decodeSource(sample.bytes);
    EXPECT_EQ(source.format.encoding, sample.encoding);
    EXPECT_EQ(source.format.byteOrderMark, sample.byteOrderMark);
    EXPECT_EQ(source.format.lineEnding, sample.lineEnding);
    SourceFormat format = source.format;
    ASSERT_TRUE(writeSourceFile(path, source.text, format));
    QByteArray written;
    // Read back raw, with no decoding, so the comparison is on bytes.
    ASSERT_TRUE(readWholeFile(path, &written));
    EXPECT_EQ(written, sample.bytes);
  }
}

TEST(SourceText, DecodesToTheRightCharacters) {
  EXPECT_EQ(decodeSource("caf\xE9 \x80").text, QString::fromUtf8("café €"));
  EXPECT_EQ(decodeSource("caf\xC3\xA9").text, QString::fromUtf8("café"));
  EXPECT_EQ(decodeSource("\xEF\xBB\xBFx").text, "x");
  const QString run(40, u'a');
  // High bytes between 40-character ASCII runs are each decoded as one Windows-1252 character.
  EXPECT_EQ(decodeSource(run.toLatin1() + "\x80" + run.toLatin1() + "\xE9\x9F").text, run + QString::fromUtf8("€") + run + QString::fromUtf8("éŸ"));
}

TEST(SourceText, Windows1252NeverTurnsIntoUtf8OnItsOwn) {
  const SourceFormat format = decodeSource("caf\xE9\r\n").format;
  const QString text = QString::fromUtf8("café → 日本\r\n");
  // Index 5: c, a, f, é and the space are storable, and the arrow at index 5 is the first that is
  // not.
  EXPECT_EQ(firstUnstorable(text, format.encoding), 5);
  // Each unstorable character becomes one ?, so the arrow gives one and the two ideographs give
  // two.
  EXPECT_EQ(encodeSource(text, format), QByteArray("caf\xE9 ? ??\r\n"));
  EXPECT_EQ(withUnstorableReplaced(text), QString::fromUtf8("café ? ??\r\n"));
  EXPECT_EQ(withUnstorableReplaced(QString::fromUtf8("𝄞")), "?");  // one character, two code units
  // Every character here, 0x81 too, has a Windows-1252 byte, so there is no unstorable one.
  EXPECT_EQ(firstUnstorable(QString::fromUtf8("né €") + QChar(0x81), format.encoding), std::nullopt);
  EXPECT_EQ(firstUnstorable(text, TextEncoding::Utf8), std::nullopt);
  EXPECT_EQ(SourceFormat().encoding, TextEncoding::Windows1252);  // new documents
}

TEST(SourceText, FailedWriteKeepsTheOldFileAndFormat) {
  QTemporaryDir dir;
  SourceFormat format = decodeSource("caf\xE9").format;
  // The folder doesn't exist, so the write fails and the format stays as decoded.
  EXPECT_FALSE(writeSourceFile(dir.filePath("missing/folder/a.prg"), QString::fromUtf8("日本"), format));
  EXPECT_EQ(format.encoding, TextEncoding::Windows1252);
  // A missing file gives no result.
  EXPECT_FALSE(readSourceFile(dir.filePath("nothing.prg")));
}

// The editor's UTF-8 bytes give what encoding its text would give, whatever
// the bytes hold.
TEST(SourceText, EncodingFromUtf8AgreesWithEncodingTheText) {
  const QByteArray ascii(100, 'x');
  const QByteArray texts[] = {
      "",
      ascii,
      "caf\xC3\xA9 \xE2\x82\xAC\r\n" + ascii + "\xC3\xB1",  // accents and the euro sign
      "\xE2\x86\x92 \xE6\x97\xA5\xE6\x9C\xAC",              // nothing Windows-1252 stores
      "clef \xF0\x9D\x84\x9E end",                          // outside the BMP: two code units
      "\xEF\xBB\xBFstarts with a mark",
      "a mark \xEF\xBB\xBF inside",
      "bad \xC3 byte, \xFF, cut at the end \xE2\x82",
      "overlong \xC0\xAF and a surrogate \xED\xA0\x80",
      "\xC2\x81\xC2\x8D control points that map to themselves",
  };
  // Three targets: plain Windows-1252, UTF-8 without a mark, and UTF-8 with a mark and CRLF line
  // ends.
  const SourceFormat formats[] = {
      {TextEncoding::Windows1252, false, LineEnding::Lf},
      {TextEncoding::Utf8, false, LineEnding::Lf},
      {TextEncoding::Utf8, true, LineEnding::CrLf},
  };
  for (const QByteArray& utf8 : texts)
    for (const SourceFormat& format : formats)
      EXPECT_EQ(encodeUtf8Source(utf8, format), encodeSource(QString::fromUtf8(utf8), format))
          << utf8.toHex().constData() << " as " << int(format.encoding) << format.byteOrderMark;
}
