/*
 * Checks that cReadFile takes a path's text from an OpenDocumentTexts provider when it has one,
 * and from the file on disk otherwise. It also checks how each source splits lines, numbers them
 * and ends. The helpers fake the provider with a path-keyed map, write raw bytes to disk and drain
 * a reader the way its callers do. Each test then compares the lines, the line number and failed()
 * after a known sequence of setFilename, canRead and getLine calls.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include "language/OpenDocumentTexts.h"
#include "language/cReadFile.h"

namespace {

class FakeOpenDocuments : public OpenDocumentTexts {
 public:
  QMap<QString, QString> texts;
  std::optional<QString> textOf(const QString& path) const override {
    // The contains check matters: QMap::value would give an empty string for an unknown path,
    // which the reader would take as an open, empty document and never look at the disk.
    if (!texts.contains(path)) return std::nullopt;
    return texts.value(path);
  }
};

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // ASSERT_TRUE only leaves this helper on failure; the file is flushed and closed when it goes
  // out of scope, before any reader opens it.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Reads like the scanner does: while canRead, take each line.
QStringList readAll(cReadFile& reader) {
  QStringList lines;
  while (reader.canRead()) {
    const QString line = reader.getLine();
    // The read that finds the end returns an empty string and turns canRead off, so keeping a line
    // only while canRead still holds drops that final read. For the document "a\r\nb\r\n" this
    // keeps a, b and the empty line after the last break.
    if (reader.canRead()) lines << line;
  }
  return lines;
}

}  // namespace

TEST(cReadFile, OpenDocumentWinsOverTheFileOnDisk) {
  QTemporaryDir dir;
  const QString path = dir.filePath("main.prg");
  writeFile(path, "one\r\ntwo\r\nthree\r\nfour\r\nfive\r\n");
  FakeOpenDocuments documents;
  documents.texts[path] = "uno\ndos (unsaved)\ntres";
  cReadFile reader(&documents);
  reader.setFilename(path);
  // lineNumber returns text and counts the lines taken so far, so it reads 0 before any getLine.
  EXPECT_EQ(reader.lineNumber(), "0");
  EXPECT_EQ(reader.getLine(), "uno");
  EXPECT_EQ(reader.lineNumber(), "1");
  EXPECT_EQ(reader.getLine(), "dos (unsaved)");
  EXPECT_EQ(reader.getLine(), "tres");
  EXPECT_TRUE(reader.canRead());
  EXPECT_EQ(reader.getLine(), "");
  EXPECT_FALSE(reader.canRead());
  // Four reads but three lines: the read that found the end does not count.
  EXPECT_EQ(reader.lineNumber(), "3");
}

TEST(cReadFile, OpenDocumentShowsTheLineAfterAFinalBreak) {
  FakeOpenDocuments documents;
  documents.texts["/x/a.prg"] = "a\r\nb\r\n";
  cReadFile reader(&documents);
  reader.setFilename("/x/a.prg");
  EXPECT_EQ(readAll(reader), (QStringList{"a", "b", ""}));
}

TEST(cReadFile, ReadsTheFileOnDiskWhenNoDocumentIsOpen) {
  QTemporaryDir dir;
  const QString path = dir.filePath("inc.inc");
  writeFile(path, "caf\xE9\r\n\r\nlast\r\n");
  FakeOpenDocuments documents;
  documents.texts[dir.filePath("other.prg")] = "other";
  // A provider without this path and no provider at all must both fall back to the disk.
  for (const OpenDocumentTexts* provider : {static_cast<const OpenDocumentTexts*>(&documents),
                                            static_cast<const OpenDocumentTexts*>(nullptr)}) {
    cReadFile reader(provider);
    reader.setFilename(path);
    // The byte E9 is not valid UTF-8 yet comes back as é, and the CR LF after it is removed.
    EXPECT_EQ(reader.getLine(), QString::fromUtf8("café"));
    EXPECT_EQ(reader.lineNumber(), "1");
    EXPECT_EQ(readAll(reader), (QStringList{"", "last"}));
    EXPECT_EQ(reader.lineNumber(), "3");
    EXPECT_FALSE(reader.failed());
  }
}

TEST(cReadFile, MissingFileEndsAtTheFirstRead) {
  QTemporaryDir dir;
  cReadFile reader;
  reader.setFilename(dir.filePath("gone.prg"));
  // A file that cannot be opened still allows one read, which yields an empty string, ends reading
  // and sets failed(); no line is counted.
  EXPECT_TRUE(reader.canRead());
  EXPECT_EQ(reader.getLine(), "");
  EXPECT_FALSE(reader.canRead());
  EXPECT_TRUE(reader.failed());
  EXPECT_EQ(reader.lineNumber(), "0");
}

// LF, CR LF and lone CR end lines alike, in a document and in a file; only a
// document shows one more line after a final break.
TEST(cReadFile, SplitsAtEveryKindOfLineEnd) {
  struct Case {
    QByteArray text;
    QStringList fileLines;
    QStringList documentLines;
  };
  const Case cases[] = {
      {"", {}, {""}},
      {"a", {"a"}, {"a"}},
      {"a\n", {"a"}, {"a", ""}},
      {"a\r", {"a"}, {"a", ""}},
      {"a\r\nb\rc\n\nd", {"a", "b", "c", "", "d"}, {"a", "b", "c", "", "d"}},
      {"\r\r\n\n\r", {"", "", "", ""}, {"", "", "", "", ""}},
  };
  QTemporaryDir dir;
  const QString path = dir.filePath("lines.prg");
  // In the last case the ends are CR, CR LF, LF and CR: four breaks, so the file gives four empty
  // lines and the document a fifth after the final break. An empty text gives no lines from a file
  // but one empty line from a document.
  for (const Case& each : cases) {
    writeFile(path, each.text);
    cReadFile fromFile;
    fromFile.setFilename(path);
    EXPECT_EQ(readAll(fromFile), each.fileLines) << each.text.toStdString();
    FakeOpenDocuments documents;
    // Latin-1 keeps every byte as the character of the same value, so the document holds exactly
    // the text written to the file.
    documents.texts[path] = QString::fromLatin1(each.text);
    cReadFile fromDocument(&documents);
    fromDocument.setFilename(path);
    EXPECT_EQ(readAll(fromDocument), each.documentLines) << each.text.toStdString();
  }
}
