#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "base/AtomicFile.h"
#include "editor/FileChangeWatcher.h"
#include "editor/FileOnDisk.h"

namespace {

using State = FileOnDisk::State;
using Look = FileOnDisk::Look;

const QDateTime kStamp(QDate(2020, 1, 1), QTime(12, 0));

void touch(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  file.setFileTime(kStamp, QFileDevice::FileModificationTime);
}

TEST(FileOnDisk, ChangedMeansOtherBytes) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.prg");
  ASSERT_TRUE(writeFileAtomically(path, "abc"));
  FileOnDisk disk;
  EXPECT_EQ(disk.check(Look::Thorough), State::Unchanged);  // untitled
  disk.remember(path, "abc");
  EXPECT_EQ(disk.check(Look::Thorough), State::Unchanged);
  touch(path);
  EXPECT_EQ(disk.check(Look::Quick), State::Unchanged);

  ASSERT_TRUE(writeFileAtomically(path, "xyz"));
  touch(path);  // same size, same time stamp: only a thorough look sees it
  EXPECT_EQ(disk.check(Look::Quick), State::Unchanged);
  QByteArray found;
  EXPECT_EQ(disk.check(Look::Thorough, &found), State::Changed);
  EXPECT_EQ(found, "xyz");
  EXPECT_FALSE(disk.wasNoticed(found));
  disk.markNoticed(found);
  EXPECT_TRUE(disk.wasNoticed("xyz"));
  EXPECT_EQ(disk.check(Look::Thorough), State::Changed);  // still not what was read

  ASSERT_TRUE(QFile::remove(path));
  EXPECT_EQ(disk.check(Look::Quick), State::Deleted);
  ASSERT_TRUE(writeFileAtomically(path, "abc"));
  EXPECT_EQ(disk.check(Look::Quick), State::Unchanged);
  disk.remember(path, "new");
  EXPECT_FALSE(disk.wasNoticed("xyz"));
}

// Renaming a file over the watched one ends the system's watch of it; the
// watcher must take it up again to see the next change.
TEST(FileChangeWatcher, FollowsAFileThroughRenamesAndDeletion) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.prg");
  ASSERT_TRUE(writeFileAtomically(path, "1"));
  FileChangeWatcher watcher;
  watcher.setFiles({path, QString()});
  QSignalSpy spy(&watcher, &FileChangeWatcher::fileMayHaveChanged);
  for (const char* bytes : {"22", "333"}) {
    spy.clear();
    ASSERT_TRUE(writeFileAtomically(path, bytes));
    ASSERT_TRUE(spy.wait(5000)) << bytes;
    EXPECT_EQ(spy.first().first().toString(), path);
  }
  // Written in place, the folder does not change: only a renewed watch of the file sees it.
  spy.clear();
  QFile inPlace(path);
  ASSERT_TRUE(inPlace.open(QIODevice::Append));
  inPlace.write("4");
  inPlace.close();
  ASSERT_TRUE(spy.wait(5000));
  EXPECT_TRUE(spy.first().at(1).toBool());
  spy.clear();
  ASSERT_TRUE(QFile::remove(path));
  ASSERT_TRUE(spy.wait(5000));
  spy.clear();
  ASSERT_TRUE(writeFileAtomically(path, "5"));
  ASSERT_TRUE(spy.wait(5000));
  watcher.setFiles({});
  EXPECT_TRUE(watcher.files().isEmpty());
  spy.clear();
  ASSERT_TRUE(writeFileAtomically(path, "66"));
  EXPECT_FALSE(spy.wait(300));
}

}  // namespace
