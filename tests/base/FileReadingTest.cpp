/*
 * Checks that readWholeFile reads only regular files, including one reached through a symbolic
 * link, and refuses a folder, a fifo, a device and a socket with kNotAFile. A missing path gets a
 * non-empty system message instead. isRegularFile is expected to agree with the read in every
 * case.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "base/FileReading.h"
#include "support/SpecialFiles.h"

// Every reader goes through readWholeFile: whatever the path names, it
// answers at once, and only a regular file is read.
TEST(FileReading, OnlyRegularFilesAreReadAndNothingWaits) {
  QTemporaryDir dir;
  const QString regular = dir.filePath("game.prg");
  QFile out(regular);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write("program game;\n");
  out.close();
  const QString fifo = dir.filePath("fifo.prg");
  const QString device = dir.filePath("zero.prg");
  const QString socket = dir.filePath("socket.prg");
  const QString linkToRegular = dir.filePath("link.prg");
  ASSERT_TRUE(specialfiles::makeFifo(fifo));
  ASSERT_TRUE(specialfiles::makeEndlessDevice(device));
  ASSERT_TRUE(specialfiles::makeSocket(socket));
  ASSERT_TRUE(QFile::link(regular, linkToRegular));

  // error is compared exactly only when it is set, so "" means a success must leave the message
  // empty, while nullptr accepts any non-empty text.
  struct Case {
    QString path;
    bool read;
    const char* error;  // nullptr: the system's reason
  };
  const Case cases[] = {
      {regular, true, ""},
      {linkToRegular, true, ""},
      {dir.path(), false, kNotAFile},
      {fifo, false, kNotAFile},
      {device, false, kNotAFile},
      {socket, false, kNotAFile},
      {dir.filePath("missing.prg"), false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    QByteArray bytes;
    QString error;
    EXPECT_EQ(readWholeFile(c.path, &bytes, &error), c.read);
    EXPECT_EQ(isRegularFile(c.path), c.read);
    if (c.read) EXPECT_EQ(bytes, "program game;\n");
    if (c.error) EXPECT_EQ(error, QString::fromLatin1(c.error));
    else EXPECT_FALSE(error.isEmpty());
  }
}
