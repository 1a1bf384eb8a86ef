/*
 * Checks how the open documents are reduced to project files, written to the project's .#conf file
 * and read back. ideStatusOf keeps only the open documents the project lists, in the order they
 * were given, while the active document is kept even when it lies outside the project.
 * readIdeStatus returns an empty status whenever the stored quantity is not positive or the file
 * cannot be read.
 */
#include <gtest/gtest.h>

#include "ProjectTestSupport.h"
#include "project/IdeStatus.h"

TEST(IdeStatus, ProjectDocumentsAreListedAndAnyActiveDocumentIsNamed) {
  ProjectFolder folder;
  cProject project(folder.ui);
  project.setFilename(folder.projectFile());
  folder.touch("a.prg");
  folder.touch("src/b.inc");
  folder.touch("../outside.prg");
  ASSERT_TRUE(project.AddFile(folder.path("a.prg"), false));
  ASSERT_TRUE(project.AddFile(folder.path("src/b.inc"), false));
  const QString outside = QFileInfo(folder.path("../outside.prg")).absoluteFilePath();

  const IdeStatus status =
      ideStatusOf(project, {folder.path("src/b.inc"), outside, folder.path("a.prg")}, outside);
  // outside.prg is dropped because it was never added, and the order follows the open documents,
  // not the project.
  EXPECT_EQ(status.files, QStringList({folder.path("src/b.inc"), folder.path("a.prg")}));
  EXPECT_EQ(status.activeForm, outside);

  writeIdeStatus(project.confFileName(), status);
  const QByteArray conf = folder.read("game.#conf");
  EXPECT_TRUE(conf.contains("quantity=2\r\n")) << conf.constData();
  EXPECT_TRUE(conf.contains(("filearray=" + folder.path("src/b.inc") + '|' + folder.path("a.prg")).toUtf8()));
  EXPECT_EQ(readIdeStatus(project.confFileName()), status);
}

TEST(IdeStatus, NothingIsReopenedWithoutAPositiveQuantity) {
  ProjectFolder folder;
  const QString conf = folder.path("game.#conf");
  writeIdeStatus(conf, {{}, folder.path("a.prg")});
  EXPECT_TRUE(folder.read("game.#conf").contains("quantity=0"));
  // With no files, the active form is also discarded on reading.
  EXPECT_EQ(readIdeStatus(conf), IdeStatus{});

  folder.touch("game.#conf", "[IDESTATUS]\r\nquantity=-1\r\nfilearray=a.prg\r\nactiveform=a.prg\r\n");
  EXPECT_EQ(readIdeStatus(conf), IdeStatus{});
  // An empty name stays in the list: opening it tells the user.
  folder.touch("game.#conf", "[IDESTATUS]\r\nquantity=2\r\nfilearray=a.prg||b.prg\r\n");
  // The three names come from filearray alone; the quantity of 2 only has to be positive.
  EXPECT_EQ(readIdeStatus(conf), (IdeStatus{{"a.prg", "", "b.prg"}, ""}));
  EXPECT_EQ(readIdeStatus(folder.path("missing.#conf")), IdeStatus{});
  EXPECT_EQ(readIdeStatus(QString()), IdeStatus{});
}
