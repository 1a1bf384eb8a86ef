/*
 * Checks RecentFiles, which keeps five recent files and five recent projects, newest first, and
 * saves them to a file of ten strings: the five files, then the five projects. Each string is a
 * two-byte size, low byte first, followed by its bytes. An empty slot is just two zero bytes. Each
 * test works in a fresh ProjectFolder, and folder.ui records the messages that would have been
 * shown.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "ProjectTestSupport.h"
#include "project/RecentFiles.h"

namespace {

// Encodes one stored string. For example, a 300-byte text gives 0x2C, then 0x01, then the 300
// bytes.
QByteArray string(const QByteArray& text) {
  return QByteArray(1, char(text.size() & 0xff)) + char(text.size() >> 8) + text;
}

class RecentFilesTest : public ::testing::Test {
 protected:
  QString ini() const { return folder.path("recent.ini"); }
  // An existing file of that name in the test folder.
  QString file(const QString& name) const {
    // The file is touched first because load drops paths that no longer exist.
    folder.touch(name);
    return folder.path(name);
  }
  QStringList files() const { return recent.entries(RECENTYPE::rtFile); }
  QStringList projects() const { return recent.entries(RECENTYPE::rtProject); }

  ProjectFolder folder;
  // Declared after folder, so folder.ui already exists when it is handed to the constructor.
  RecentFiles recent{folder.ui};
};

TEST_F(RecentFilesTest, TheFileHoldsTenLengthPrefixedStringsFilesFirst) {
  recent.load(ini());
  recent.AddRecent(file("a.prg"), RECENTYPE::rtFile);
  recent.AddRecent(file("Jeu é.cvp"), RECENTYPE::rtProject);
  const QByteArray a = QFile::encodeName(folder.path("a.prg"));
  const QByteArray p = folder.path("Jeu ").toUtf8() + "\xe9.cvp";  // Windows-1252
  // A load with no file followed by two adds gives the whole file: one path and four empty slots
  // for each list.
  EXPECT_EQ(folder.read("recent.ini"), string(a) + QByteArray(8, '\0') + string(p) + QByteArray(8, '\0'));

  RecentFiles again(folder.ui);
  again.load(ini());
  EXPECT_EQ(again.entries(RECENTYPE::rtFile), files());
  EXPECT_EQ(again.entries(RECENTYPE::rtProject), projects());
  EXPECT_EQ(again.entries(RECENTYPE::rtProject).front(), folder.path("Jeu é.cvp"));
}

TEST_F(RecentFilesTest, NewestFirstFiveAtMostAndAListedPathKeepsItsPlace) {
  recent.load(ini());
  for (const char* name : {"1.prg", "2.prg", "3.prg", "4.prg", "5.prg"}) recent.AddRecent(file(name), RECENTYPE::rtFile);
  const QStringList five = files();
  EXPECT_EQ(five.front(), folder.path("5.prg"));

  // Re-adding a path that is already listed, whether spelled plainly or with ./ and .. parts,
  // changes nothing. The path stays where it was rather than moving to the front.
  recent.AddRecent(folder.path("3.prg"), RECENTYPE::rtFile);
  recent.AddRecent(folder.path("./sub/../3.prg"), RECENTYPE::rtFile);  // the same after normalisation
  EXPECT_EQ(files(), five);

  // A sixth path goes in front, and the oldest, 1.prg, falls off the end.
  recent.AddRecent(file("6.prg"), RECENTYPE::rtFile);
  EXPECT_EQ(files(), QStringList({folder.path("6.prg"), folder.path("5.prg"), folder.path("4.prg"),
                                  folder.path("3.prg"), folder.path("2.prg")}));
  EXPECT_EQ(projects(), QStringList(5));
  RecentFiles again(folder.ui);
  again.load(ini());
  EXPECT_EQ(again.entries(RECENTYPE::rtFile), files());
}

TEST_F(RecentFilesTest, PathsAreComparedWholeAndWithTheirLetters) {
  recent.load(ini());
  // Neither a longer name sharing the prefix nor one differing only in case counts as already
  // listed, so all three are added.
  recent.AddRecent(file("a.prg.bak"), RECENTYPE::rtFile);
  recent.AddRecent(file("A.PRG"), RECENTYPE::rtFile);
  recent.AddRecent(file("a.prg"), RECENTYPE::rtFile);
  EXPECT_EQ(files().mid(0, 3), QStringList({folder.path("a.prg"), folder.path("A.PRG"), folder.path("a.prg.bak")}));
}

TEST_F(RecentFilesTest, LoadingDropsMissingFilesAndMovesTheOthersUp) {
  // These are ten strings: four paths, of which gone.prg was never touched, one empty string, and
  // five more empty strings as ten zero bytes. The text after them lies past the tenth string.
  const QByteArray bytes = string(QFile::encodeName(file("1.prg"))) + string(QFile::encodeName(file("2.prg"))) +
                           string(QFile::encodeName(folder.path("gone.prg"))) +
                           string(QFile::encodeName(file("4.prg"))) + string("") + QByteArray(10, '\0') +
                           "bytes after the tenth string are ignored";
  folder.touch("recent.ini", bytes);
  QSignalSpy changed(&recent, &RecentFiles::changed);
  recent.load(ini());
  // The missing path is dropped, 4.prg moves up into the third slot, and the end is padded with
  // empty slots.
  EXPECT_EQ(files(), QStringList({folder.path("1.prg"), folder.path("2.prg"), folder.path("4.prg"), "", ""}));
  EXPECT_EQ(changed.count(), 1);
}

TEST_F(RecentFilesTest, ADamagedFileReadsAsEmptyAndIsRewrittenOnTheNextAdd) {
  const QByteArray good = string(QFile::encodeName(file("1.prg"))) + QByteArray(18, '\0');
  // Sizes are two bytes, low byte first. So \xff\x7f declares 32767 bytes where only 23 follow,
  // and \x00\x80 has its top bit set.
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"cut in a size", good.left(good.size() - 1)},
      {"cut in a text", good.left(4)},
      {"a size beyond the end", QByteArray("\xff\x7f", 2) + "short" + QByteArray(18, '\0')},
      {"a negative size", QByteArray("\x00\x80", 2) + QByteArray(18, '\0')},
      {"empty", QByteArray()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    folder.touch("recent.ini", c.bytes);
    RecentFiles damaged(folder.ui);
    damaged.load(ini());
    EXPECT_EQ(damaged.entries(RECENTYPE::rtFile), QStringList(5));
    EXPECT_EQ(damaged.entries(RECENTYPE::rtProject), QStringList(5));
    damaged.AddRecent(folder.path("1.prg"), RECENTYPE::rtProject);
    // The next add rewrites the file from empty lists: five empty file slots as ten zero bytes,
    // then the new project and four empty project slots.
    EXPECT_EQ(folder.read("recent.ini"),
              QByteArray(10, '\0') + string(QFile::encodeName(folder.path("1.prg"))) + QByteArray(8, '\0'));
  }
}

TEST_F(RecentFilesTest, AWrongKindIsToldAndChangesNothing) {
  recent.load(ini());
  // 2 is neither rtFile nor rtProject. The call shows one critical error box and neither changes
  // the list nor writes the file.
  recent.AddRecent(file("a.prg"), 2);
  EXPECT_EQ(files(), QStringList(5));
  EXPECT_FALSE(QFile::exists(ini()));
  ASSERT_EQ(folder.ui.shown().size(), 1);
  EXPECT_EQ(folder.ui.shown()[0].text, "The rectype parameter is not a valid RECENTYPE");
  EXPECT_EQ(folder.ui.shown()[0].title, "Error");
  EXPECT_EQ(folder.ui.shown()[0].icon, MsgIcon::Critical);
}

}  // namespace
