/*
 * Exercises the binary project file and its settings file end to end. It writes new defaults to
 * exact bytes, reads a rich fixture field by field and saves it back byte for byte, and
 * round-trips projects built in memory. It also covers how the loader handles odd values,
 * duplicate entries, missing or non-regular files and paths made on Windows. loadFixture copies a
 * fixture over game.cvp and loads it; other tests build and Save a project and then load it into a
 * second cProject to check what was written.
 */
#include <gtest/gtest.h>

#include "ProjectTestSupport.h"
#include "base/cInifile.h"
#include "project/NewProjectDefaults.h"
#include "support/SpecialFiles.h"

namespace {

// Reads one key of an ini file and returns <missing> when the key is absent, so tests can tell
// absence from an empty value.
QString iniValue(const QString& path, const QString& section, const QString& key) {
  cInifile ini(path, section);
  ini.setKey(key);
  ini.setDefault("<missing>");
  return ini.Value();
}

void setIniValue(const QString& path, const QString& section, const QString& key, const QString& value) {
  cInifile ini(path, section);
  ini.setKey(key);
  ini.setValue(value);
}

// Copies the project's entries into a QStringList, so a whole list compares in one expectation.
QStringList entries(const cProject& project) {
  QStringList out;
  for (const QString& entry : project.Files()) out << entry;
  return out;
}

}  // namespace

class ProjectFileTest : public ::testing::Test {
 protected:
  // Places a fixture as the project file and loads it into `project`.
  bool loadFixture(const QString& name) {
    folder.touch("game.cvp", projectFixture(name));
    project.setFilename(folder.projectFile());
    return project.LoadProject();
  }
  ProjectFolder folder;
  cProject project{folder.ui};
};

TEST_F(ProjectFileTest, NewProjectWritesTheExactBytesAndItsSettings) {
  project.setFilename(folder.projectFile());
  applyNewProjectDefaults(project);
  ASSERT_TRUE(project.Save());
  // Comparing as spaced hex makes a mismatch show the differing bytes in the failure output.
  EXPECT_EQ(folder.read("game.cvp").toHex(' '), projectFixture("new.cvp").toHex(' '));
  EXPECT_EQ(iniValue(folder.path("game.#conf"), "COMPILATION", "usespecificfenix"), "NO");
  // A new project saves without any message to the user.
  EXPECT_TRUE(folder.ui.shown().isEmpty());

  cProject reopened(folder.ui);
  reopened.setFilename(folder.projectFile());
  ASSERT_TRUE(reopened.LoadProject());
  EXPECT_EQ(reopened.projectName(), "My project");
  // Categories are numbered from 1: with a count of 8, at(8) is the last and at(3) the third.
  ASSERT_EQ(reopened.Categories().count(), 8);
  EXPECT_EQ(reopened.Categories().at(3)->Name(), "Graphic Collections");
  EXPECT_EQ(reopened.Categories().at(3)->Extensions(), "*.fpg");
  EXPECT_EQ(reopened.Categories().at(8)->Name(), "Fonts");
  EXPECT_EQ(reopened.Categories().at(8)->Extensions(), "*.fnt");
  EXPECT_EQ(reopened.Categories().byKey("SOUND FILES")->Extensions(), "*.wav");
  // Trackers are numbered from 1 too; the new-project defaults put one at position 1.
  const cTracker* bugs = reopened.colTrackers.item(1);
  ASSERT_NE(bugs, nullptr);
  EXPECT_EQ(bugs->Name(), "Bugs");
  EXPECT_EQ(bugs->CategoryCol(), QStringList({"Interface(Example)"}));
  EXPECT_FALSE(bugs->AutoExpandSelItems());
}

TEST_F(ProjectFileTest, RichFileLoadsEveryFieldAndSavesTheSameBytes) {
  folder.touch("src/main.prg");
  folder.touch(QString::fromUtf8("gfx/título.map"));
  // The default developer lives in the settings file, not the project file, so it is seeded before
  // loading and checked again after saving.
  setIniValue(folder.path("game.#conf"), "OTHER", "defaultdev", "LUIS");
  ASSERT_TRUE(loadFixture("rich.cvp"));
  // Joining the messages into the failure text shows what the loader complained about.
  EXPECT_TRUE(folder.ui.shown().isEmpty()) << folder.ui.messages().join("\n").toStdString();

  EXPECT_EQ(project.projectName(), QString::fromUtf8("Matamarcianos – edición €"));
  EXPECT_EQ(project.compilationDir(), "bin\\release");
  EXPECT_EQ(project.mainSource(), "src\\main.prg");
  EXPECT_EQ(project.Categories().at(2)->Name(), QString::fromUtf8("Imágenes"));
  // Entries keep the backslash form they were stored in, non-ASCII names included.
  EXPECT_EQ(entries(project), QStringList({"src\\main.prg", QString::fromUtf8("gfx\\título.map")}));
  ASSERT_EQ(project.devcol.Count(), 2);
  EXPECT_EQ(project.devcol.item(1)->RealName(), QString::fromUtf8("Ana Peña"));
  EXPECT_EQ(project.devcol.item(2)->ID(), 2);
  EXPECT_EQ(project.devcol.defaultDev(), "LUIS");

  ASSERT_EQ(project.colTrackers.Count(), 2);
  const cTracker& bugs = *project.colTrackers.item(1);
  EXPECT_EQ(bugs.Description(), "Errores del juego");
  EXPECT_EQ(bugs.IconIndex(), 3);
  EXPECT_TRUE(bugs.AutoExpandSelItems());
  EXPECT_FALSE(bugs.ColorOldItems());
  EXPECT_EQ(bugs.OldItemsDays(), 14);
  EXPECT_EQ(bugs.CategoryCol(), QStringList({"Interfaz", "Sonido"}));
  ASSERT_EQ(bugs.Count(), 2);
  const cTrackerItem& crash = *bugs.item(1);
  EXPECT_EQ(crash.Summary(), QString::fromUtf8("Crash al pulsar «Esc»"));
  EXPECT_EQ(crash.DetailedDesc(), QString::fromUtf8("Línea 1\r\nLínea 2"));
  EXPECT_EQ(crash.Module(), "src\\main.prg");
  EXPECT_EQ(crash.Category(), "Interfaz");
  EXPECT_EQ(crash.AssignedTo(), "ana");
  EXPECT_EQ(crash.SubmittedBy(), "Luis");
  EXPECT_EQ(crash.Priority(), 5);
  EXPECT_EQ(crash.Completed(), 40);
  EXPECT_TRUE(crash.Hidden());
  EXPECT_FALSE(crash.Closed());
  EXPECT_EQ(crash.DateCreated(), 45000.5);
  EXPECT_EQ(crash.DateModified(), 45001.25);
  // Tracker items can also be fetched by their ID given as a string key.
  const cTrackerItem& done = *bugs.item("2");
  EXPECT_TRUE(done.Closed());
  EXPECT_TRUE(done.Locked());
  EXPECT_EQ(done.DateClosing(), 44002.75);
  EXPECT_EQ(done.DateModified(), 44001.0);
  const cTracker& tasks = *project.colTrackers.item(2);
  EXPECT_EQ(tasks.VisibleColumns(), 21);
  EXPECT_EQ(tasks.SortColumn(), 9);
  EXPECT_EQ(tasks.SortOrder(), 1);
  EXPECT_FALSE(tasks.ColorItemsByPriority());

  ASSERT_TRUE(project.Save());
  // Saving what was loaded reproduces the fixture exactly, so no field is lost or reordered.
  EXPECT_EQ(folder.read("game.cvp").toHex(' '), projectFixture("rich.cvp").toHex(' '));
  EXPECT_EQ(iniValue(folder.path("game.#conf"), "OTHER", "defaultdev"), "LUIS");
}

TEST_F(ProjectFileTest, ProjectBuiltInMemorySurvivesARoundTrip) {
  QTemporaryDir outside;
  // A file outside the project folder, which is kept as an absolute path.
  const QString art = outside.path() + "/art.map";
  writeFile(art, "x");
  folder.touch("a.prg");
  project.setFilename(folder.projectFile());
  applyNewProjectDefaults(project);
  project.AddFile(folder.path("a.prg"), false);
  project.AddFile(art, false);
  project.devcol.Add("Zoë", "", "zoe@example.org");
  cTracker& bugs = *project.colTrackers.item(1);
  cTrackerItem item;
  item.setSummary("€ sign");
  item.setCompleted(99);
  // These values only have to be stable: the check below is that a second save matches the first,
  // not that each value comes back unchanged.
  item.setDateCreated(-1.25);
  item.setPriority(-3);
  bugs.AddIndirect(item);
  project.colTrackers.Add("Ideas", "desc", 2, 0, 1, 1, true, false, false, 365);
  ASSERT_TRUE(project.Save());
  const QByteArray first = folder.read("game.cvp");

  cProject reopened(folder.ui);
  reopened.setFilename(folder.projectFile());
  ASSERT_TRUE(reopened.LoadProject());
  // The file inside the folder comes back relative, and the one outside comes back absolute.
  EXPECT_EQ(entries(reopened), QStringList({"a.prg", art}));
  EXPECT_EQ(reopened.colTrackers.item(2)->VisibleColumns(), 1024);
  ASSERT_TRUE(reopened.Save());
  // Load followed by save changes nothing: the second save is byte-identical to the first.
  EXPECT_EQ(folder.read("game.cvp"), first);
  EXPECT_TRUE(folder.ui.shown().isEmpty());
}

TEST_F(ProjectFileTest, LoaderRulesForValuesTheWriterNeverProduces) {
  folder.touch("a.prg");
  // The fixture holds values the writer never emits; the expectations below show how the loader
  // normalises each one.
  ASSERT_TRUE(loadFixture("loader-rules.cvp"));
  // The file listed twice is reported once and kept once.
  EXPECT_EQ(folder.ui.messages(), QStringList({"This file is already in the project!"}));
  EXPECT_EQ(entries(project), QStringList({"a.prg"}));
  ASSERT_EQ(project.Categories().count(), 1);  // a category named twice keeps the first
  EXPECT_EQ(project.Categories().at(1)->Extensions(), "*.prg");

  const cTracker& t1 = *project.colTrackers.item(1);
  EXPECT_TRUE(t1.AutoExpandSelItems());  // stored as 1
  EXPECT_EQ(t1.VisibleColumns(), 16 | 1024);
  EXPECT_FALSE(t1.ColorItemsByPriority());
  EXPECT_TRUE(t1.ColorOldItems());  // stored as 7
  EXPECT_EQ(t1.OldItemsDays(), 1);  // stored as 0
  EXPECT_EQ(t1.CategoryCol(), QStringList({"UI", "Sound"}));
  const cTrackerItem& odd = *t1.item(1);
  EXPECT_EQ(odd.Completed(), 100);  // stored as 250
  EXPECT_EQ(odd.Priority(), 9);
  EXPECT_TRUE(odd.Closed());
  EXPECT_TRUE(odd.Hidden());
  EXPECT_FALSE(odd.Locked());
  EXPECT_EQ(odd.DateCreated(), 1.0);
  EXPECT_EQ(odd.DateClosing(), 2.0);
  EXPECT_EQ(odd.DateModified(), 3.0);
  EXPECT_EQ(t1.item(2)->Completed(), 0);  // stored as -7

  // Everything is numbered from 1 in file order.
  EXPECT_EQ(project.devcol.item(2)->ID(), 2);
  EXPECT_EQ(project.colTrackers.item(2)->ID(), 2);
  EXPECT_EQ(project.colTrackers.item(2)->item(1)->ID(), 1);
  EXPECT_EQ(t1.item(2)->ID(), 2);
}

TEST_F(ProjectFileTest, MissingFilesAreReportedAndDroppedAtTheNextSave) {
  folder.touch("src/main.prg");
  ASSERT_TRUE(loadFixture("rich.cvp"));
  // Only one file is missing, so the message names it instead of giving a count.
  EXPECT_EQ(folder.ui.messages(),
            QStringList({QString::fromUtf8("Impossible to find gfx\\título.map. The file will be removed from the project.")}));
  EXPECT_EQ(folder.ui.shown().first().icon, MsgIcon::Critical);
  EXPECT_EQ(entries(project), QStringList({"src\\main.prg"}));
  // The dropped entry is not written back, so the next load finds nothing missing.
  project.Save();
  cProject reopened(folder.ui);
  reopened.setFilename(folder.projectFile());
  folder.ui.clear();
  ASSERT_TRUE(reopened.LoadProject());
  EXPECT_TRUE(folder.ui.shown().isEmpty());
  EXPECT_EQ(entries(reopened), QStringList({"src\\main.prg"}));
}

// However many listed files are gone, loading says so in one message that
// names the first ten.
TEST_F(ProjectFileTest, ManyMissingFilesAreReportedInOneMessage) {
  project.setFilename(folder.projectFile());
  constexpr int kFiles = 1000;
  for (int i = 0; i < kFiles; ++i) {
    folder.touch(QString("src/f%1.prg").arg(i));
    ASSERT_TRUE(project.AddFile(folder.path(QString("src/f%1.prg").arg(i)), false));
  }
  ASSERT_TRUE(project.Save());
  // Starts at 1 and keeps f0, so 999 of the 1000 entries are gone and the reopened project still
  // has one.
  for (int i = 1; i < kFiles; ++i) QFile::remove(folder.path(QString("src/f%1.prg").arg(i)));
  cProject reopened(folder.ui);
  reopened.setFilename(folder.projectFile());
  folder.ui.clear();
  ASSERT_TRUE(reopened.LoadProject());
  QStringList named;
  // The message names the first ten missing entries in listing order, f1 to f10, in stored
  // backslash form, followed by an ellipsis.
  for (int i = 1; i <= 10; ++i) named << QString("src\\f%1.prg").arg(i);
  EXPECT_EQ(folder.ui.messages(), QStringList({QString::fromUtf8("999 files listed in the project no longer exist: ") +
                                                named.join(", ") +
                                                QString::fromUtf8(", …, They will be removed from the project.")}));
  EXPECT_EQ(entries(reopened), QStringList({"src\\f0.prg"}));
}

// Loading decides from folder listings which entries are files; whatever
// took a listed file's place and is no regular file does not count, in the
// same letter case or another.
TEST_F(ProjectFileTest, EntriesReplacedByNoRegularFileAreDropped) {
  project.setFilename(folder.projectFile());
  for (const char* name : {"kept.prg", "linked.prg", "folder.prg", "pipe.prg", "broken.prg", "other.prg"}) {
    folder.touch(QString("src/") + name);
    ASSERT_TRUE(project.AddFile(folder.path(QString("src/") + name), false));
  }
  ASSERT_TRUE(project.Save());
  for (const char* name : {"linked.prg", "folder.prg", "pipe.prg", "broken.prg", "other.prg"})
    ASSERT_TRUE(QFile::remove(folder.path(QString("src/") + name)));
  // linked.prg becomes a symbolic link to a regular file, which counts as a file and is kept.
  ASSERT_TRUE(QFile::link(folder.path("src/kept.prg"), folder.path("src/linked.prg")));
  ASSERT_TRUE(QDir().mkdir(folder.path("src/folder.prg")));
  ASSERT_TRUE(specialfiles::makeFifo(folder.path("src/pipe.prg")));
  ASSERT_TRUE(QFile::link(folder.path("src/nowhere"), folder.path("src/broken.prg")));
  // other.prg is replaced by a FIFO whose name differs only in letter case, so neither the exact
  // name nor a case-insensitive match gives a regular file.
  ASSERT_TRUE(specialfiles::makeFifo(folder.path("src/OTHER.prg")));

  cProject reopened(folder.ui);
  reopened.setFilename(folder.projectFile());
  folder.ui.clear();
  ASSERT_TRUE(reopened.LoadProject());
  EXPECT_EQ(entries(reopened), QStringList({"src\\kept.prg", "src\\linked.prg"}));
  // The four dropped entries are named in file order.
  EXPECT_EQ(folder.ui.messages(),
            QStringList({"4 files listed in the project no longer exist: src\\folder.prg, src\\pipe.prg, "
                         "src\\broken.prg, src\\other.prg, They will be removed from the project."}));
}

TEST_F(ProjectFileTest, CompilationSettingsInTheSettingsFile) {
  project.setFilename(folder.projectFile());
  project.setUseOtherFenix(true);
  project.setFenixDir("/opt/fenix");
  project.setCompilerArguments("-g -Ccheck");
  project.Save();
  EXPECT_EQ(iniValue(project.confFileName(), "COMPILATION", "usespecificfenix"), "YES");
  EXPECT_EQ(iniValue(project.confFileName(), "COMPILATION", "fenixpath"), "/opt/fenix");

  cProject reopened(folder.ui);
  reopened.setFilename(folder.projectFile());
  // LoadProjectConf reads only the settings file, so no project file is needed.
  reopened.LoadProjectConf();
  EXPECT_TRUE(reopened.useOtherFenix());
  EXPECT_EQ(reopened.fenixDir(), "/opt/fenix");
  EXPECT_EQ(reopened.compilerArguments(), "-g -Ccheck");

  // Only the exact value YES switches the specific compiler on; lower case reads as off.
  setIniValue(project.confFileName(), "COMPILATION", "usespecificfenix", "yes");
  reopened.LoadProjectConf();
  EXPECT_FALSE(reopened.useOtherFenix());
}

TEST_F(ProjectFileTest, WindowsMadeProjectKeepsItsEntriesPortableAndFindsOtherLetterCase) {
  for (const char* file : {"game/src/main.prg", "shared/s.prg", "shared/extra.inc", "game/sprites/hero.map",
                           "game/sprites/boss.map", "game/twice.prg", "game/TWICE.prg"})
    folder.touch(file);
  // The project file sits in game/, so entries with .. reach the sibling shared/ folder.
  folder.touch("game/game.cvp", projectFixture("windows-made.cvp"));
  project.setFilename(folder.path("game/game.cvp"));
  ASSERT_TRUE(project.LoadProject());
  // Two files match "Twice.prg" without regard to case: neither is guessed.
  EXPECT_EQ(folder.ui.messages(),
            QStringList({"2 files listed in the project no longer exist: Twice.prg, gone.prg, They will be removed "
                         "from the project."}));
  const QStringList expected = {"src\\main.prg", "..\\shared\\s.prg", "..\\shared\\extra.inc", "sprites\\hero.map",
                                "sprites\\boss.map"};
  EXPECT_EQ(entries(project), expected) << entries(project).join(' ').toStdString();
  // FileExist accepts an absolute path and also a relative one with redundant .. steps, resolving
  // both against the project folder.
  EXPECT_TRUE(project.FileExist(folder.path("shared/s.prg")));
  EXPECT_TRUE(project.FileExist("..\\game\\..\\shared\\s.prg"));
  EXPECT_EQ(project.mainSource(), "src\\main.prg");
  // A stored project keeps the categories it was made with.
  EXPECT_EQ(project.Categories().at(3)->Name(), "Graphics Libraries");
  EXPECT_EQ(project.Categories().at(8)->Extensions(), "*.fnt|*.ttf");

  ASSERT_TRUE(project.Save());
  // Entries outside the project folder are saved in their relative .. form, not made absolute.
  EXPECT_TRUE(folder.read("game/game.cvp").contains("..\\shared\\s.prg"));
  cProject reopened(folder.ui);
  reopened.setFilename(folder.path("game/game.cvp"));
  folder.ui.clear();
  ASSERT_TRUE(reopened.LoadProject());
  EXPECT_TRUE(folder.ui.shown().isEmpty());
  EXPECT_EQ(entries(reopened), expected);
  // A file reached through .. can be removed by its absolute path.
  EXPECT_TRUE(reopened.RemoveFile(folder.path("shared/s.prg")));
}
