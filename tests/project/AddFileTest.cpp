/*
 * Checks how cProject adds and removes file entries. Files under the project root are stored
 * relative to it with backslashes, and files outside it bring up an offer to copy them into the
 * root. Failures are reported through the scripted user interface, with their message text and
 * icon checked. Each test starts from a project file inside a ProjectFolder, with a separate
 * temporary directory as the outside location.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "ProjectTestSupport.h"

namespace {

// Copies Files() into a list so that whole contents can be compared in one check.
QStringList entries(const cProject& project) {
  QStringList out;
  for (const QString& entry : project.Files()) out << entry;
  return out;
}

// %1 takes the project root folder, and the message uses CRLF line breaks.
const char* const kCopyOffer =
    "The file you are adding is out of the project root folder and it could be inaccessible when moving the "
    "project to a different location.\r\n\r\nThe project root folder is:\r\n%1/\r\n\r\nWould you like to copy "
    "the file there?";

}  // namespace

class AddFileTest : public ::testing::Test {
 protected:
  // The project file name sets the root against which entries are made relative.
  void SetUp() override { project.setFilename(folder.projectFile()); }
  ProjectFolder folder;
  QTemporaryDir outside;
  cProject project{folder.ui};
};

TEST_F(AddFileTest, InsideFilesAreStoredRelativeOnceAndFoundByAnyForm) {
  EXPECT_TRUE(project.AddFile(folder.path("src/a.prg"), true));
  EXPECT_TRUE(folder.ui.shown().isEmpty());  // no question for a file inside
  // A second add of the same file is refused with a warning.
  EXPECT_FALSE(project.AddFile(folder.path("src/a.prg"), true));
  EXPECT_EQ(folder.ui.messages(), QStringList({"This file is already in the project!"}));
  EXPECT_EQ(folder.ui.shown().last().icon, MsgIcon::Warning);

  // Linux file names are case-sensitive: this is another file.
  EXPECT_TRUE(project.AddFile(folder.path("SRC/A.PRG"), true));
  EXPECT_EQ(entries(project), QStringList({"src\\a.prg", "SRC\\A.PRG"}));
  for (const QString& form : {folder.path("src/a.prg"), QString("src\\a.prg"), QString("src/a.prg")})
    EXPECT_TRUE(project.FileExist(form)) << form.toStdString();
  EXPECT_FALSE(project.FileExist("Src\\a.prg"));
}

TEST_F(AddFileTest, OutsideFileAnswers) {
  const QString boss = outside.path() + "/boss.map";
  writeFile(boss, "art");

  folder.ui.answerMessage(MsgResult::Cancel);
  // Cancel adds nothing.
  EXPECT_FALSE(project.AddFile(boss, true));
  EXPECT_EQ(folder.ui.messages(), QStringList({QString(kCopyOffer).arg(folder.dir.path())}));
  EXPECT_EQ(folder.ui.shown().last().buttons, MsgButtons::YesNoCancel);

  folder.ui.answerMessage(MsgResult::No);
  EXPECT_TRUE(project.AddFile(boss, true));
  // No adds the absolute path without copying the file.
  EXPECT_EQ(entries(project), QStringList({boss}));
  EXPECT_FALSE(QFile::exists(folder.path("boss.map")));

  folder.ui.clear();
  project.ClearFiles();
  EXPECT_TRUE(project.AddFile(boss, false));  // loading never asks
  EXPECT_TRUE(folder.ui.shown().isEmpty());
  EXPECT_EQ(entries(project), QStringList({boss}));

  project.ClearFiles();
  folder.ui.answerMessage(MsgResult::Yes);
  // Yes copies the file into the root, stores the relative name and leaves the source where it
  // was.
  EXPECT_TRUE(project.AddFile(boss, true));
  EXPECT_EQ(entries(project), QStringList({"boss.map"}));
  EXPECT_EQ(folder.read("boss.map"), "art");
  EXPECT_TRUE(QFile::exists(boss));
}

TEST_F(AddFileTest, CopyNeverOverwritesAndReportsFailures) {
  const QString boss = outside.path() + "/boss.map";
  writeFile(boss, "new");
  folder.touch("boss.map", "mine");

  folder.ui.answerMessage(MsgResult::Yes);
  // The root already holds a boss.map, so the copy is refused and the existing file keeps its
  // content.
  EXPECT_FALSE(project.AddFile(boss, true));
  EXPECT_EQ(folder.ui.messages().last(),
            "There is another file called 'boss.map' in the project root folder. Please, delete this file before "
            "adding the new one");
  EXPECT_EQ(folder.read("boss.map"), "mine");
  EXPECT_EQ(project.Files().count(), 0);

  folder.ui.answerMessage(MsgResult::Yes);
  EXPECT_FALSE(project.AddFile(outside.path() + "/missing.map", true));
  // A missing source fails with error 53 and a critical icon.
  EXPECT_EQ(folder.ui.messages().last(), "Error trying to add a file\r\nNumber: 53\r\nDescription: File not found");
  EXPECT_EQ(folder.ui.shown().last().icon, MsgIcon::Critical);
  EXPECT_EQ(project.Files().count(), 0);
}

TEST_F(AddFileTest, ACopyIntoAReadOnlyProjectFolderFailsAndAddsNothing) {
  // The superuser is not stopped by the permission, so the copy would not fail.
  if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
  const QString boss = outside.path() + "/boss.map";
  writeFile(boss, "art");
  const QFile::Permissions before = QFile::permissions(folder.dir.path());
  // The owner may read and enter the folder but not write to it.
  QFile::setPermissions(folder.dir.path(), QFile::ReadOwner | QFile::ExeOwner);
  folder.ui.answerMessage(MsgResult::Yes);
  EXPECT_FALSE(project.AddFile(boss, true));
  // Permissions are restored before any ASSERT can end the test early, so the temporary folder can
  // still be removed.
  QFile::setPermissions(folder.dir.path(), before);
  ASSERT_FALSE(folder.ui.messages().isEmpty());
  EXPECT_TRUE(folder.ui.messages().last().startsWith("Error trying to add a file\r\nNumber: 75\r\nDescription: "));
  EXPECT_EQ(project.Files().count(), 0);
  EXPECT_FALSE(QFile::exists(folder.path("boss.map")));
}

TEST_F(AddFileTest, RemoveFile) {
  project.AddFile(folder.path("a.prg"), false);
  project.AddFile(folder.path("b.prg"), false);
  // "./a.prg" names the same entry as a.prg.
  EXPECT_TRUE(project.RemoveFile(folder.path("./a.prg")));
  // A second removal finds nothing, and its message has no icon.
  EXPECT_FALSE(project.RemoveFile(folder.path("a.prg")));
  EXPECT_EQ(folder.ui.messages(), QStringList({"This file cannot be deleted from the project"}));
  EXPECT_EQ(folder.ui.shown().last().icon, MsgIcon::None);
  EXPECT_EQ(entries(project), QStringList({"b.prg"}));
  EXPECT_TRUE(project.AddFile(folder.path("a.prg"), false));  // its key is free again
}
