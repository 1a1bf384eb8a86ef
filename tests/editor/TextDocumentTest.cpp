/*
 * Tests TextDocument, which keeps a buffer's filename, SourceFormat, dirty flag and a FileOnDisk
 * snapshot in step. load and reload decode bytes and take the name and format from them. write
 * encodes text in the format it is given and records what is now on disk. The filename, format and
 * dirty signals must fire only on real changes, and failed loads and writes must leave the name,
 * format, dirty flag and file untouched.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include "base/AtomicFile.h"
#include "base/FileReading.h"
#include "editor/TextDocument.h"

namespace {

// Ignores readWholeFile's result, so a file that cannot be read gives empty bytes.
QByteArray bytesOf(const QString& path) {
  QByteArray bytes;
  readWholeFile(path, &bytes);
  return bytes;
}

TEST(TextDocument, LoadTakesNameAndFormatAndFailuresChangeNothing) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.prg");
  ASSERT_TRUE(writeFileAtomically(path, "caf\xE9\r\nx"));
  TextDocument document;
  // Set dirty first so the check below shows that a successful load clears it.
  document.setIsDirty(true);
  EXPECT_EQ(document.load(path), QString::fromUtf8("café\r\nx"));
  EXPECT_EQ(document.filename(), path);
  EXPECT_EQ(document.format().encoding, TextEncoding::Windows1252);
  EXPECT_EQ(document.format().lineEnding, LineEnding::CrLf);
  EXPECT_FALSE(document.IsDirty());

  document.setIsDirty(true);
  QString error;
  EXPECT_FALSE(document.load(dir.filePath("missing.prg"), &error));
  EXPECT_FALSE(error.isEmpty());
  // A failed write must not take the new path or format, and must not mark the document clean.
  EXPECT_FALSE(document.write(dir.filePath("no/such/folder/b.prg"), "text", document.format()));
  EXPECT_EQ(document.filename(), path);
  EXPECT_EQ(document.format().encoding, TextEncoding::Windows1252);
  EXPECT_TRUE(document.IsDirty());
  EXPECT_EQ(bytesOf(path), "caf\xE9\r\nx");
}

TEST(TextDocument, WriteTakesTheFormatGivenAndRemembersTheBytesOnDisk) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.prg");
  ASSERT_TRUE(writeFileAtomically(path, "caf\xE9"));
  TextDocument document;
  ASSERT_TRUE(document.load(path));
  // The spies are made after load, so they count only what write does.
  QSignalSpy formats(&document, &TextDocument::formatChanged);
  QSignalSpy names(&document, &TextDocument::filenameChanged);
  document.setIsDirty(true);
  ASSERT_TRUE(document.write(path, QString::fromUtf8("café!"), document.format()));
  EXPECT_EQ(bytesOf(path), "caf\xE9!");
  // Writing in the document's own format emits no formatChanged.
  EXPECT_EQ(formats.count(), 0);
  EXPECT_FALSE(document.IsDirty());
  // The snapshot is taken from the bytes just written, so the document's own save is not later
  // reported as an outside change.
  EXPECT_EQ(document.disk().check(FileOnDisk::Look::Thorough), FileOnDisk::State::Unchanged);

  // Saved under another name as UTF-8 (the user chose so): the document says so from now on.
  SourceFormat utf8 = document.format();
  utf8.encoding = TextEncoding::Utf8;
  const QString other = dir.filePath("b.prg");
  // é becomes two UTF-8 bytes and the ideograph three, giving the nine bytes checked next.
  ASSERT_TRUE(document.write(other, QString::fromUtf8("caf\u00e9 \u4e2d"), utf8));
  EXPECT_EQ(bytesOf(other), "caf\xC3\xA9 \xE4\xB8\xAD");
  EXPECT_EQ(document.format().encoding, TextEncoding::Utf8);
  EXPECT_EQ(formats.count(), 1);
  EXPECT_EQ(document.filename(), other);
  EXPECT_EQ(names.count(), 1);

  // Another program writes the file: the document notices and takes the new bytes on reload.
  ASSERT_TRUE(writeFileAtomically(other, "caf\xE9\r\n"));
  QByteArray found;
  // check hands back the bytes it found, and reload takes those bytes.
  ASSERT_EQ(document.disk().check(FileOnDisk::Look::Thorough, &found), FileOnDisk::State::Changed);
  document.setIsDirty(true);
  EXPECT_EQ(document.reload(found), QString::fromUtf8("café\r\n"));
  EXPECT_EQ(document.format().lineEnding, LineEnding::CrLf);
  EXPECT_FALSE(document.IsDirty());
  // reload refreshes the snapshot, so the same file no longer reads as Changed.
  EXPECT_EQ(document.disk().check(FileOnDisk::Look::Thorough), FileOnDisk::State::Unchanged);
}

TEST(TextDocument, DirtyChangedIsToldOnlyOnAChange) {
  TextDocument document;
  QSignalSpy dirty(&document, &TextDocument::dirtyChanged);
  // Starting clean, only the first true, the first false and the last true are changes: three
  // signals, the last carrying true.
  for (bool value : {true, true, false, false, true}) document.setIsDirty(value);
  ASSERT_EQ(dirty.count(), 3);
  EXPECT_TRUE(dirty.at(2).at(0).toBool());
}

}  // namespace
