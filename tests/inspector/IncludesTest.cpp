#include <gtest/gtest.h>
#include <limits>
#include <tuple>

#include "inspector/InspectorTestSupport.h"
#include "inspector/ProgramTree.h"
#include "inspector/SourceScanner.h"
#include "project/cProject.h"
#include "support/ScriptedUserInterface.h"
#include "support/SpecialFiles.h"

namespace {

struct Scan {
  SymbolStore store;
  FakeScannerHost host;
  SourceScanner scanner{store, shippedLanguage(), host};
};

QStringList namesOf(const QList<const staticNode*>& records) {
  QStringList names;
  for (const staticNode* record : records) names << record->Name;
  return names;
}

// A project whose main source includes the project's other file.
struct ProjectWithInclude {
  SourceFolder folder;
  QString main = folder.write("main.prg", "include \"lib.inc\";\nprocess m()\n");
  QString lib = folder.write("lib.inc", "process l()\n");
  ScriptedUserInterface ui;
  cProject project{ui};
  Scan scan;

  ProjectWithInclude() {
    project.setFilename(folder.path("game.cvp"));
    EXPECT_TRUE(project.AddFile(main, false));
    EXPECT_TRUE(project.AddFile(lib, false));
    project.setMainSource(QStringLiteral("main.prg"));
    scan.host.project = &project;
  }
};

}  // namespace

TEST(Includes, RelativePathsResolveAgainstTheTopLevelFolderWithEitherSeparator) {
  SourceFolder folder;
  const QString main = folder.write("main.prg", "include \"lib\\a.inc\";\nprocess main_p()\n");
  folder.write("lib/a.inc", "include \"b.inc\"; process in_a()\n");
  folder.write("b.inc", "process from_top()\n");
  folder.write("lib/b.inc", "process from_lib()\n");
  Scan scan;
  scan.scanner.ScanFile(main);
  EXPECT_EQ(describe(scan.store, folder),
            QStringList({"INCLUDE|@lib/a.inc|@main.prg #0 INCLUDE", "INCLUDE|@b.inc|@lib/a.inc #0 INCLUDE",
                         "process|from_top|@b.inc #0 process ()", "process|in_a|@lib/a.inc #0 process ()",
                         "process|main_p|@main.prg #0 process ()"}));
  EXPECT_EQ(namesOf(programRecords(scan.store, main)), QStringList({"from_top", "in_a", "main_p"}));
}

TEST(Includes, MissingFoldersAndHalfNamedIncludesAreIgnored) {
  SourceFolder folder;
  const QString main = folder.write("main.prg",
                                    "include \"nothere.inc\";\n"
                                    "include \"lib\"; global int g; end\n"
                                    "include \"half; process after()\n");
  folder.write("lib/x.inc", "process x()\n");
  Scan scan;
  scan.scanner.ScanFile(main);
  EXPECT_EQ(describe(scan.store, folder),
            QStringList({"2|4|g||@main.prg #4 var/global", "process|after|@main.prg #0 process ()"}));
}

TEST(Includes, AWindowsPathIsFoundByItsNameInTheMainSourcesFolder) {
  SourceFolder folder;
  const QString main = folder.write("game/main.prg", "include \"C:\\Development\\game\\engine.inc\";\n");
  folder.write("game/engine.inc", "process engine()\n");
  Scan scan;
  scan.scanner.ScanFile(main);
  EXPECT_EQ(describe(scan.store, folder), QStringList({"INCLUDE|@game/engine.inc|@game/main.prg #0 INCLUDE",
                                                       "process|engine|@game/engine.inc #0 process ()"}));
}

TEST(Includes, CyclesEndEvenThroughDocumentsMarkedForRefresh) {
  SourceFolder folder;
  const QString main = folder.write("main.prg", "include \"b.inc\";\ninclude \"main.prg\";\nprocess m()\n");
  const QString b = folder.write("b.inc", "include \"main.prg\"; process bp()\n");
  Scan scan;
  scan.host.documents[main] = {"include \"b.inc\";\ninclude \"main.prg\";\nprocess m()\n", true};
  scan.host.documents[b] = {"include \"main.prg\"; process bp()\n", true};
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    scan.scanner.ScanFile(main);
    EXPECT_EQ(describe(scan.store, folder),
              QStringList({"INCLUDE|@b.inc|@main.prg #0 INCLUDE", "INCLUDE|@main.prg|@b.inc #0 INCLUDE",
                           "process|bp|@b.inc #0 process ()", "INCLUDE|@main.prg|@main.prg #0 INCLUDE",
                           "process|m|@main.prg #0 process ()"}));
    EXPECT_EQ(namesOf(programRecords(scan.store, main)), QStringList({"bp", "m"}));
  }
}

TEST(Includes, AKnownIncludeIsReusedAndItsTypesStayKnown) {
  SourceFolder folder;
  const QString main = folder.write("main.prg", "include \"types.inc\";\nglobal vec v; end\n");
  const QString types = folder.write("types.inc", "type vec\nend\n");
  Scan scan;
  const QStringList expected = {"INCLUDE|@types.inc|@main.prg #0 INCLUDE", "type|vec|@types.inc #2 type",
                                "2|4|v||@main.prg #4 var/global"};
  scan.scanner.ScanFile(main);
  EXPECT_EQ(describe(scan.store, folder), expected);

  // Not open, so not read again: the disk change is not seen, the type still is.
  folder.write("types.inc", "type other\nend\n");
  scan.scanner.ScanFile(main);
  // The kept include's records now come before main's new ones.
  EXPECT_EQ(describe(scan.store, folder), QStringList({expected[1], expected[0], expected[2]}));

  // Marked for refresh, it is read again.
  scan.host.documents[types] = {"type other\nend\n", true};
  scan.scanner.ScanFile(main);
  EXPECT_EQ(describe(scan.store, folder),
            QStringList({"INCLUDE|@types.inc|@main.prg #0 INCLUDE", "type|other|@types.inc #2 type",
                         "2|4|vec||@main.prg #4 var/global", "2|4|v||@main.prg #4 var/global"}));
}

TEST(Includes, AFileOfTheProjectIsScannedFromTheMainSource) {
  ProjectWithInclude p;
  EXPECT_EQ(p.scan.scanner.ScanFile(p.lib), p.main);
  EXPECT_EQ(namesOf(programRecords(p.scan.store, p.main)), QStringList({"l", "m"}));
  // A file outside the project is scanned on its own.
  const QString other = p.folder.write("other.prg", "process o()\n");
  EXPECT_EQ(p.scan.scanner.ScanFile(other), other);
}

// The open, unchanged main source alone would end the scan early: the
// include being edited would never be read again.
TEST(Includes, AnEditedIncludeIsReadAgainWhileTheMainSourceIsOpenAndUnchanged) {
  ProjectWithInclude p;
  p.scan.scanner.ScanFile(p.main);
  p.scan.host.documents[p.main] = {"include \"lib.inc\";\nprocess m()\n", false};
  p.scan.host.documents[p.lib] = {"process renamed()\n", true};
  p.scan.scanner.ScanFile(p.lib);
  EXPECT_EQ(namesOf(programRecords(p.scan.store, p.main)), QStringList({"renamed", "m"}));
}

TEST(Includes, LongChainsAndHugeLinesEnd) {
  SourceFolder folder;
  constexpr int kFiles = 1000;
  for (int i = 0; i < kFiles; ++i)
    folder.write(QString("chain/f%1.inc").arg(i),
                 QString("include \"chain/f%1.inc\";\nprocess p%2()\n").arg(i + 1).arg(i).toUtf8());
  // One 5 MB line: many comments, many declarations without parentheses, then filler.
  QByteArray huge = "global ";
  for (int i = 0; i < 250000; ++i) huge += "/**/ ";
  huge += "end ";
  for (int i = 0; i < 20000; ++i) huge += "process q" + QByteArray::number(i) + ' ';
  while (huge.size() < 5 * 1024 * 1024) huge += " x";
  folder.write("huge.inc", huge);
  const QString main = folder.write("main.prg", "include \"chain/f0.inc\";\ninclude \"huge.inc\";\n");
  Scan scan;
  scan.scanner.ScanFile(main);
  const QList<const staticNode*> records = programRecords(scan.store, main);
  ASSERT_EQ(records.size(), kFiles + 20000);
  EXPECT_EQ(records.first()->Name, QString("p%1").arg(kFiles - 1));  // the deepest include comes first
  EXPECT_EQ(records.at(kFiles - 1)->Name, "p0");
  EXPECT_EQ(records.last()->Name, "q19999");
  EXPECT_EQ(records.last()->parameters, " ");
}

// Include chains far deeper than any game's are read whole: the walk keeps
// its own stack (4,000 levels overflowed the call stack).
TEST(Includes, AChainOfFourThousandIncludesIsReadWhole) {
  SourceFolder folder;
  constexpr int kFiles = 4000;
  for (int i = 0; i < kFiles; ++i)
    folder.write(QString("f%1.inc").arg(i), QString("include \"f%1.inc\";\nprocess p%2()\n").arg(i + 1).arg(i).toUtf8());
  const QString main = folder.write("main.prg", "include \"f0.inc\";\nprocess top()\n");
  Scan scan;
  scan.scanner.ScanFile(main);
  const QList<const staticNode*> records = programRecords(scan.store, main);
  ASSERT_EQ(records.size(), kFiles + 1);
  EXPECT_EQ(records.first()->Name, QString("p%1").arg(kFiles - 1));
  EXPECT_EQ(records.last()->Name, "top");
}

// File i includes every later file: each is read once, and the types of
// every file are known in the files after it.
TEST(Includes, ADenseIncludeGraphReadsEveryFileOnce) {
  SourceFolder folder;
  constexpr int kFiles = 120;
  for (int i = 0; i < kFiles; ++i) {
    QByteArray text;
    for (int j = i + 1; j < kFiles; ++j) text += "include \"f" + QByteArray::number(j) + ".inc\";\n";
    text += "type t" + QByteArray::number(i) + "\n  int x;\nend\n";
    folder.write(QString("f%1.inc").arg(i), text);
  }
  const QString main = folder.write("main.prg", "include \"f0.inc\";\nglobal\n  t7 ship;\nend\n");
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "first scan" : "scan with the includes known");
    Scan scan;
    if (pass == 1) {
      scan.scanner.ScanFile(main);
      scan.host.reads.clear();
      scan.host.documents[main] = {"include \"f0.inc\";\nglobal\n  t9 boat;\nend\n", true};
    }
    scan.scanner.ScanFile(main);
    EXPECT_EQ(scan.host.reads.value(main), 1);
    EXPECT_EQ(scan.host.reads.size(), pass == 0 ? kFiles + 1 : 1);
    for (const auto& [file, count] : scan.host.reads.asKeyValueRange()) EXPECT_EQ(count, 1) << file.toStdString();
    const QStringList variables = [&] {
      QStringList names;
      for (const staticNode* record : programRecords(scan.store, main))
        if (record->varType == "var" && record->varAmbient == "global") names << record->Name;
      return names;
    }();
    EXPECT_EQ(variables, QStringList({pass == 0 ? "ship" : "boat"}));
  }
}

// A main source, an include or a listed file that is a FIFO or an endless
// device is not read (reading it would wait or never end): a note says why.
TEST(Includes, FifosAndDevicesAreNotReadAndSaySo) {
  SourceFolder folder;
  const QString fifo = folder.path("fifo.inc");
  const QString zero = folder.path("zero.prg");
  ASSERT_TRUE(specialfiles::makeFifo(fifo));
  ASSERT_TRUE(specialfiles::makeEndlessDevice(zero));
  const QString main = folder.write("main.prg", "include \"fifo.inc\";\nprocess hero()\n");
  for (const QString& start : {main, zero, fifo}) {
    SCOPED_TRACE(start.toStdString());
    Scan scan;
    scan.scanner.ScanFile(start);
    if (start == main) {
      EXPECT_EQ(namesOf(programRecords(scan.store, main)), QStringList({"hero"}));
    } else {
      EXPECT_TRUE(programRecords(scan.store, start).isEmpty());
      EXPECT_EQ(scan.host.problems, QStringList({start + ": not a file"}));
    }
  }
}

// A scan read a few lines at a time, as the IDE reads one between the
// window's events, leaves the store, the reads and the status bar as a scan
// read in one go: across includes, their cycles, a type declared in an
// include, a comment still open where an include is named, and a reused include.
TEST(Includes, AScanInSlicesEndsAsAScanInOneGo) {
  SourceFolder folder;
  const QString main = folder.write("main.prg",
                                    "include \"a.inc\";\n"
                                    "global\n  vec v; int n; /* open\n"
                                    "include \"ignored.inc\"; */ int m;\nend\n"
                                    "process hero(x, y)\nbegin\nend\n"
                                    "include \"kept.inc\";\n");
  folder.write("a.inc", "include \"b.inc\";\nconst\n  top = 1;\nend\nfunction helper(a)\nbegin\nend\n");
  folder.write("b.inc", "include \"main.prg\";\ntype vec\n  int x;\nend\n");
  const QString kept = folder.write("kept.inc", "process keeper()\nbegin\nend\n");
  folder.write("ignored.inc", "process never()\n");

  const auto scanned = [&](int linesPerSlice) {
    Scan scan;
    scan.scanner.ScanFile(kept);  // known before, so reused from the store
    scan.host.reads.clear();
    scan.host.statusTexts.clear();
    int slices = 1;
    if (scan.scanner.beginScan(main))
      while (!scan.scanner.continueScan(linesPerSlice)) ++slices;
    EXPECT_FALSE(scan.scanner.scanning());
    EXPECT_EQ(scan.scanner.scanRoot(), main);
    return std::make_tuple(describe(scan.store, folder), scan.host.reads, scan.host.statusTexts, slices);
  };
  const auto [wholeStore, wholeReads, wholeTexts, wholeSlices] = scanned(std::numeric_limits<int>::max());
  ASSERT_EQ(wholeSlices, 1);
  ASSERT_TRUE(wholeStore.join('\n').contains("vec")) << wholeStore.join('\n').toStdString();
  ASSERT_FALSE(wholeStore.join('\n').contains("never"));
  for (const int linesPerSlice : {1, 2, 7}) {
    const auto [store, reads, texts, slices] = scanned(linesPerSlice);
    EXPECT_EQ(store, wholeStore) << linesPerSlice;
    EXPECT_EQ(reads, wholeReads) << linesPerSlice;
    EXPECT_EQ(texts, wholeTexts) << linesPerSlice;
    EXPECT_GT(slices, 18 / linesPerSlice) << linesPerSlice;
  }
}

// A scan dropped half-way (the IDE closing) leaves no half-read file in the
// store: the next scan reads those files whole, as if the dropped one had
// never started.
TEST(Includes, AnAbandonedScanLeavesNoHalfReadFile) {
  SourceFolder folder;
  const QString main =
      folder.write("main.prg", "include \"lib.inc\";\nprocess first()\nbegin\nend\nprocess second()\nbegin\nend\n");
  folder.write("lib.inc", "global\n  int a;\n  int b;\nend\n");
  Scan whole;
  whole.scanner.ScanFile(main);
  Scan scan;
  ASSERT_TRUE(scan.scanner.beginScan(main));
  ASSERT_FALSE(scan.scanner.continueScan(3));  // inside lib.inc, included from main's first line
  ASSERT_FALSE(scan.store.records().isEmpty());
  scan.scanner.abandonScan();
  EXPECT_FALSE(scan.scanner.scanning());
  EXPECT_TRUE(scan.store.records().isEmpty());
  scan.scanner.ScanFile(main);
  EXPECT_EQ(describe(scan.store, folder), describe(whole.store, folder));
}
