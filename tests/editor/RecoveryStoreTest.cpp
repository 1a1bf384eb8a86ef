/*
 * Checks RecoveryStore, which keeps copies of documents in a folder during a session begun by
 * start and closed by endSession. Several stores share one folder. Copies from a store destroyed
 * without endSession become leftCopies of another store, while those of a running session are
 * never offered. Writes happen asynchronously, so waitForWrites comes before any look at the disk.
 * Damaged or foreign files are skipped and left in place, and a folder that cannot be made turns
 * the store off.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "editor/RecoveryStore.h"
#include "support/SpecialFiles.h"

namespace {

// Returns the permission bits, or -1 when stat fails.
int modeOf(const QString& path) {
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

class RecoveryStoreTest : public ::testing::Test {
 protected:
  // The folder lies several levels below the temporary one, so start has to make the missing
  // parents.
  QString folder() const { return dir_.filePath(QStringLiteral("state/corvane/recovery")); }
  // QDir::System is included so that the FIFO made in one test is listed too.
  QStringList filesInFolder() const { return QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System); }

  QTemporaryDir dir_;
};

// A store destroyed without ending its session is what a killed IDE leaves:
// its lock no longer held, its copies on disk.
TEST_F(RecoveryStoreTest, CopiesOfASessionThatDiedAreOfferedOnceAndThoseOfALiveOneNever) {
  // The path holds a newline and a percent sign, and the text holds a CR LF, non-ASCII bytes and a
  // NUL that QByteArrayLiteral keeps, so a copy must store both exactly.
  const QString path = QStringLiteral("/home/ana/my games/odd\nname %.prg");
  const QByteArray text = QByteArrayLiteral("program p;\r\n// \xc3\xb1 and a NUL: \0 end\n");
  auto crashed = std::make_unique<RecoveryStore>(folder());
  ASSERT_TRUE(crashed->start());
  crashed->write(crashed->newCopyName(), path, QStringLiteral("p.prg"), text);
  crashed->write(crashed->newCopyName(), QString(), QStringLiteral("Source 2"), "untitled");
  crashed->waitForWrites();

  RecoveryStore next(folder());
  ASSERT_TRUE(next.start());
  // While crashed exists, its session is live and nothing is offered.
  EXPECT_TRUE(next.leftCopies().isEmpty()) << "the session still runs";
  crashed.reset();

  const QList<RecoveryCopy> left = next.leftCopies();
  // Copies come back in the order they were written.
  ASSERT_EQ(left.size(), 2);
  EXPECT_EQ(left[0].documentPath, path);
  EXPECT_EQ(left[0].caption, QStringLiteral("p.prg"));
  EXPECT_EQ(left[0].text, text);
  EXPECT_EQ(left[1].documentPath, QString());
  EXPECT_EQ(left[1].caption, QStringLiteral("Source 2"));
  for (const RecoveryCopy& copy : left) EXPECT_EQ(modeOf(copy.file), 0600);
  EXPECT_EQ(modeOf(folder()), 0700);

  // The session that took them over holds them until it ends.
  RecoveryStore third(folder());
  ASSERT_TRUE(third.start());
  EXPECT_TRUE(third.leftCopies().isEmpty());
  // Once next ends, only the copy it discarded is gone, and the other one is offered to the third
  // store.
  next.discard(left[0]);
  next.endSession();
  const QList<RecoveryCopy> kept = third.leftCopies();
  ASSERT_EQ(kept.size(), 1) << "a copy kept for later is offered again";
  EXPECT_EQ(kept[0].caption, QStringLiteral("Source 2"));
}

TEST_F(RecoveryStoreTest, AWrittenCopyIsReplacedThenRemovedAndACleanEndRemovesOnlyItsOwn) {
  RecoveryStore other(folder());
  ASSERT_TRUE(other.start());
  other.write(other.newCopyName(), QStringLiteral("/a.prg"), QStringLiteral("a.prg"), "theirs");
  RecoveryStore store(folder());
  ASSERT_TRUE(store.start());
  const QString first = store.newCopyName();
  const QString second = store.newCopyName();
  EXPECT_NE(first, second);
  store.write(first, QStringLiteral("/b.prg"), QStringLiteral("b.prg"), "one");
  // A second write under the same name replaces the copy. The text follows a blank line, so the
  // file ending in "\n\ntwo" shows the second text replaced the first.
  store.write(first, QStringLiteral("/b.prg"), QStringLiteral("b.prg"), "two");
  store.write(second, QStringLiteral("/c.prg"), QStringLiteral("c.prg"), "three");
  store.waitForWrites();
  QByteArray bytes;
  {
    QFile file(folder() + '/' + first);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    bytes = file.readAll();
  }
  EXPECT_TRUE(bytes.endsWith("\n\ntwo"));
  store.remove(first);
  store.waitForWrites();
  EXPECT_FALSE(QFile::exists(folder() + '/' + first));
  EXPECT_TRUE(QFile::exists(folder() + '/' + second));

  const QStringList before = filesInFolder();
  store.endSession();
  other.waitForWrites();
  QStringList after = filesInFolder();
  // store wrote two copies and removed one, so endSession takes away its remaining copy and its
  // lock, while other's copy stays.
  EXPECT_EQ(after.size(), before.size() - 2) << "its one copy and its lock";
  EXPECT_EQ(after.filter(QStringLiteral(".cvrecovery")).size(), 1) << "the other session's copy stays";
}

// Each file breaks one rule: bytes that are no header, another header number, no blank line before
// the text, a relative path, a header cut short, a name outside the session form, or another
// suffix. None may be offered or touched.
TEST_F(RecoveryStoreTest, DamagedAndForeignFilesAreSkippedAndLeftAlone) {
  ASSERT_TRUE(QDir().mkpath(folder()));
  const struct {
    const char* name;
    QByteArray bytes;
  } files[] = {
      {"1-dead~1.cvrecovery", QByteArray("\x00\xff\x13garbage", 10)},
      {"1-dead~2.cvrecovery", "CORVANE RECOVERY 2\npath \ncaption x\n\ntext"},
      {"1-dead~3.cvrecovery", "CORVANE RECOVERY 1\npath /a.prg\ncaption x\ntext"},
      {"1-dead~4.cvrecovery", "CORVANE RECOVERY 1\npath relative.prg\ncaption x\n\ntext"},
      {"1-dead~5.cvrecovery", "CORVANE RECOVERY 1\npath /a.prg"},
      {"no-session.cvrecovery", "CORVANE RECOVERY 1\npath /a.prg\ncaption x\n\ntext"},
      {"notes.txt", "CORVANE RECOVERY 1\npath /a.prg\ncaption x\n\ntext"},
  };
  for (const auto& file : files) {
    QFile out(folder() + '/' + QLatin1String(file.name));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file.bytes);
  }
  // A folder and a FIFO carry the copy suffix. Opening a FIFO for reading blocks until a writer
  // appears.
  ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("1-dead~6.cvrecovery")));
  ASSERT_TRUE(specialfiles::makeFifo(folder() + QStringLiteral("/1-dead~7.cvrecovery")));
  const QStringList before = filesInFolder();

  RecoveryStore store(folder());
  ASSERT_TRUE(store.start());
  EXPECT_TRUE(store.leftCopies().isEmpty());
  store.endSession();
  // The listing must be unchanged after endSession, so nothing of these was deleted.
  EXPECT_EQ(filesInFolder(), before);
}

// A plain file named state stands where a parent folder must go, so the folder cannot be made.
// start then fails with a reason, and later writes and listings do nothing.
TEST_F(RecoveryStoreTest, AFolderThatCannotBeMadeTurnsRecoveryOff) {
  QFile blocker(dir_.filePath(QStringLiteral("state")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  RecoveryStore store(folder());
  QString reason;
  EXPECT_FALSE(store.start(&reason));
  EXPECT_FALSE(reason.isEmpty());
  EXPECT_FALSE(store.isEnabled());
  store.write(store.newCopyName(), QString(), QStringLiteral("Source 1"), "text");
  store.waitForWrites();
  EXPECT_TRUE(store.leftCopies().isEmpty());
}

}  // namespace
