#include "IdeFixture.h"
#include <QGuiApplication>
#include <QMdiArea>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "app/ActiveProgram.h"
#include "app/ApplicationStartup.h"
#include "base/Paths.h"
#include "editor/ui/EditorAssist.h"
#include "inspector/ui/Frm_tree.h"
#include "inspector/ui/InspectorIcons.h"
#include "inspector/ui/InspectorTreeModel.h"
#include "support/Screenshot.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempProgramFolder.h"
#include "support/WaitUntil.h"

namespace {

// The inspector panel in the main window.
class InspectorWiringTest : public IdeFixture {
 protected:
  // The panel's rows as indented "text #image" lines (-1: no image).
  QStringList panelRows(const QModelIndex& parent = {}, int depth = 0) const {
    const QAbstractItemModel& model = *window->inspectorPanel().model();
    QStringList rows;
    for (int row = 0; row < model.rowCount(parent); ++row) {
      const QModelIndex index = model.index(row, 0, parent);
      rows << QString(depth * 2, ' ') + index.data().toString() + " #" + QString::number(imageOf(index));
      rows << panelRows(index, depth + 1);
    }
    return rows;
  }
  static int imageOf(const QModelIndex& index) {
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    for (int image = 0; image < inspectoricons::kCount; ++image)
      if (!icon.isNull() && icon.cacheKey() == inspectoricons::icon(image).cacheKey()) return image;
    return -1;
  }
  QModelIndex panelNode(const QString& text) const {
    QTreeView* view = window->inspectorPanel().tv_program();
    const QModelIndexList found = view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, text, 1,
                                                       Qt::MatchExactly | Qt::MatchRecursive);
    EXPECT_EQ(found.size(), 1) << text.toStdString();
    return found.value(0);
  }
  void doubleClick(const QString& text) {
    QTreeView* view = window->inspectorPanel().tv_program();
    const QModelIndex node = panelNode(text);
    ASSERT_TRUE(node.isValid());
    view->scrollTo(node);
    const QPoint at = view->visualRect(node).center();
    // A double click is a press, a release and a double-click press.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
  }
  void pressOn(const QString& text, Qt::Key key) {
    QTreeView* view = window->inspectorPanel().tv_program();
    const QModelIndex node = panelNode(text);
    ASSERT_TRUE(node.isValid());
    view->setCurrentIndex(node);
    QTest::keyClick(view, key);
    QCoreApplication::processEvents();
  }
  static int caretLine(frmDoc* doc) { return doc->Cs()->selectionRange().startLine; }
};

// The scans the documents ask for, and the word lists they fill.
class InspectorScanTest : public WorkspaceFixture {
 protected:
  // A new project in the work folder whose main source includes the other file.
  void openProjectOf(const QString& mainPath, const QString& includePath) {
    workspace().OpenProject(folder.file("work/game.cvp"), true);
    cProject* project = app.project.CurrentProject();
    ASSERT_TRUE(project);
    ASSERT_TRUE(project->AddFile(mainPath, false));
    ASSERT_TRUE(project->AddFile(includePath, false));
    project->setMainSource(paths::fileName(mainPath));
  }
};

TEST_F(InspectorWiringTest, ThePanelShowsTheProgramWithItsImagesAndLeadsToDeclarations) {
  writeFile("lib.inc",
            "import \"net.dll\";\n"        // 1
            "type point\n"                  // 2
            "  int x;\n"                    // 3
            "end\n"                         // 4
            "function helper(a)\n"          // 5
            "begin\n"                       // 6
            "end\n");                       // 7
  const QString mainPath = writeFile("main.prg",
            "include \"lib.inc\";\n"       // 1
            "const\n"                       // 2
            "  max = 3;\n"                  // 3
            "global\n"                      // 4
            "  int score;\n"                // 5
            "local\n"                       // 6
            "  int energy;\n"               // 7
            "end\n"                         // 8
            "process hero(x)\n"             // 9
            "private\n"                     // 10
            "  int lives;\n"                // 11
            "begin\n"                       // 12
            "end\n");                       // 13
  frmDoc* main = open(mainPath);
  EXPECT_EQ(panelRows(), QStringList({"net #7", "point #2", "  x #6", "helper #5", "max #6", "score #4",
                                      "energy #3", "hero #0", "  lives #1"}));
  // Eight images that differ from one another.
  QSet<QByteArray> looks;
  for (int image = 0; image < inspectoricons::kCount; ++image) {
    const QImage picture = inspectoricons::icon(image).pixmap(16, 16).toImage();
    looks << QByteArray(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
  }
  EXPECT_EQ(looks.size(), inspectoricons::kCount);
  keepScreenshot(window->inspectorPanel().grab().toImage(), "inspector-panel-small.png");

  // Variables and processes lead to their line; the file opens when it is closed.
  doubleClick("lives");
  EXPECT_EQ(caretLine(main), 10);
  EXPECT_EQ(main->Cs()->highlightedLine(), 10);
  doubleClick("hero");
  EXPECT_EQ(caretLine(main), 8);
  doubleClick("score");
  EXPECT_EQ(caretLine(main), 4);
  // Enter (either key) on the selected node leads there as well; a double click asks once.
  QSignalSpy requests(&window->inspectorPanel(), &Frm_tree::declarationRequested);
  pressOn("lives", Qt::Key_Return);
  EXPECT_EQ(caretLine(main), 10);
  pressOn("hero", Qt::Key_Enter);
  EXPECT_EQ(caretLine(main), 8);
  doubleClick("score");
  EXPECT_EQ(requests.size(), 3);
  EXPECT_EQ(caretLine(main), 4);
  main->setIsDirty(false);
  workspace().closeDocument(main);
  open(writeFile("other.prg", "include \"main.prg\";\n"));
  doubleClick("energy");
  frmDoc* reopened = workspace().activeSource();
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->filename(), mainPath);
  EXPECT_EQ(caretLine(reopened), 6);
  // A function leads nowhere.
  doubleClick("helper");
  EXPECT_EQ(workspace().activeSource(), reopened);
  EXPECT_EQ(caretLine(reopened), 6);
}

TEST_F(InspectorScanTest, ActivatingASourceScansItsProgramAndFillsTheSharedWordLists) {
  ASSERT_TRUE(app.inspector);
  // Before any scan completion already knows the built-in functions.
  const int builtIns = app.wordLists.builtinFunctionCount;
  ASSERT_GT(builtIns, 0);
  EXPECT_EQ(app.wordLists.functionNames.size(), builtIns + 1);

  writeFile("lib.inc", "type point\n  int x;\nend\nfunction helper(a, b)\nbegin\nend\n");
  frmDoc* main = open(writeFile("main.prg", "include \"lib.inc\";\nprocess hero(x)\nbegin\nend\n"));
  EXPECT_EQ(shownNames(), QStringList({"point", "x", "helper", "hero"}));
  EXPECT_EQ(main->assist().wordLists(), &app.wordLists);
  EXPECT_EQ(app.wordLists.functionNames.mid(builtIns + 1), QStringList({"helper", "hero"}));
  EXPECT_EQ(app.wordLists.parameters, QStringList({"", "a, b", "x"}));
  EXPECT_EQ(app.wordLists.userWords, QStringList({"", "point"}));

  // Another program's document shows that program; coming back shows the first again.
  frmDoc* other = open(writeFile("other.prg", "process lonely()\nbegin\nend\n"));
  EXPECT_EQ(shownNames(), QStringList({"lonely"}));
  EXPECT_EQ(other->assist().wordLists(), &app.wordLists);
  workspace().activate(main);
  EXPECT_EQ(shownNames(), QStringList({"point", "x", "helper", "hero"}));

  // An untitled document belongs to no program and leaves the tree as it is.
  QString untitled;
  workspace().OpenSource(untitled, false);
  EXPECT_EQ(shownNames(), QStringList({"point", "x", "helper", "hero"}));

  // With the last source closed the tree is empty.
  for (frmDoc* doc : workspace().sourceDocuments()) doc->setIsDirty(false);
  workspace().documentArea()->closeAllSubWindows();
  EXPECT_TRUE(app.inspector->tree().nodes().isEmpty());
}

// Start-up puts off reading the built-in function list until its window has
// painted; completion knows them from then on.
TEST_F(InspectorWiringTest, TheBuiltInFunctionsAreReadOnceTheWindowHasPainted) {
  EXPECT_EQ(app.wordLists.builtinFunctionCount, 0);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  window->repaint();
  QCoreApplication::processEvents();
  EXPECT_GT(app.wordLists.builtinFunctionCount, 0);
}

// A file opened from outside (the command line, another program) while the
// window is not the active one is scanned too.
TEST_F(InspectorWiringTest, ADocumentOpenedWhileTheWindowIsInactiveIsScanned) {
  window->hide();
  open(writeFile("main.prg", "process hero()\nbegin\nend\n"));
  EXPECT_EQ(shownNames(), QStringList({"hero"}));
}

// A document opened in the shown window paints its text before its program
// is scanned (File > Open, a recent file, a dropped file).
TEST_F(InspectorWiringTest, ADocumentOpenedInTheShownWindowIsScannedOnceItHasPainted) {
  frmDoc* doc = workspace().OpenSource(writeFile("main.prg", "process hero()\nbegin\nend\n"), false);
  ASSERT_TRUE(doc);
  EXPECT_TRUE(shownNames().isEmpty());
  EXPECT_TRUE(waitUntil([&] { return shownNames() == QStringList({"hero"}); }));
}

// Start-up paints the window before it scans the program it opened; the
// tree fills after that.
TEST(InspectorStartup, AProgramOnTheCommandLineIsScannedOnceTheWindowHasPainted) {
  TempProgramFolder folder;
  folder.copyLanguageFiles();
  folder.write("main.prg", "process hero()\nbegin\nend\n");
  ScriptedUserInterface ui;
  AppContext app(ui);
  ApplicationStartup startup(app, folder.file("main.prg"));
  ASSERT_TRUE(startup.loadLanguageDefinition());
  startup.loadMainWindow();
  ASSERT_TRUE(app.inspector);
  EXPECT_TRUE(app.inspector->tree().nodes().isEmpty());
  startup.showMainWindow();
  std::unique_ptr<frmMain> window = startup.takeMainWindow();
  ASSERT_TRUE(window);
  EXPECT_TRUE(waitUntil([&] { return !app.inspector->tree().nodes().isEmpty(); }));
  EXPECT_EQ(app.inspector->rootFile(), folder.file("main.prg"));
  window->workspace().setShuttingDown(true);
}

TEST_F(InspectorScanTest, AnEditedDeclarationLineIsRescannedWhenTheCaretLeavesIt) {
  frmDoc* doc = open(writeFile("main.prg",
                               "global\n"
                               "  int score; // points\n"
                               "end\n"
                               "process hero()\n"
                               "begin\n"
                               "  score = 1;\n"
                               "end\n"));
  ASSERT_EQ(shownNames(), QStringList({"score", "hero"}));

  // Within the line nothing is scanned; leaving it scans the new name.
  typeAt(doc, 1, 11, "s");
  EXPECT_TRUE(doc->mustRefresh());
  typeAt(doc, 1, 12, "x");
  EXPECT_EQ(shownNames(), QStringList({"score", "hero"}));
  moveCaretTo(doc, 4);
  EXPECT_FALSE(doc->mustRefresh());
  EXPECT_EQ(shownNames(), QStringList({"scoresx", "hero"}));

  // A comment and a process body are no declarations.
  typeAt(doc, 1, 20, "s");
  EXPECT_FALSE(doc->mustRefresh());
  typeAt(doc, 5, 7, "s");
  EXPECT_FALSE(doc->mustRefresh());
}

// A declaration typed and taken back changed nothing the scan knows: leaving
// its line rescans nothing. A real change still is scanned.
TEST_F(InspectorScanTest, ADeclarationEditTakenBackIsNotRescanned) {
  frmDoc* doc = open(writeFile("main.prg", "global\n  int score;\nend\nprocess hero()\nbegin\nend\n"));
  ASSERT_EQ(shownNames(), QStringList({"score", "hero"}));
  QSignalSpy scans(&workspace(), &Workspace::programTreeChanged);
  typeAt(doc, 1, 11, "x");
  ASSERT_TRUE(doc->mustRefresh());
  doc->Cs()->Undo();
  moveCaretTo(doc, 4);
  EXPECT_FALSE(doc->mustRefresh());
  EXPECT_EQ(scans.count(), 0);

  typeAt(doc, 1, 11, "x");
  moveCaretTo(doc, 4);
  EXPECT_EQ(scans.count(), 1);
  EXPECT_EQ(shownNames(), QStringList({"scorex", "hero"}));
}

// Whether an edit touched a declaration is judged on the edited document's
// own lines, a document behind another tab too, and on the comments as the
// editor colours them: a word inside a block comment decides nothing.
TEST_F(InspectorScanTest, AnEditIsJudgedOnItsOwnDocumentsLinesAndComments) {
  frmDoc* declarations = open(writeFile("lib.inc",
                                        "global\n"
                                        "/*\n"
                                        "end\n"
                                        "*/\n"
                                        "  int score;\n"
                                        "end\n"));
  frmDoc* body = open(writeFile("main.prg", "process hero()\nbegin\n  x = 1;\n  y = 2;\n  z = 3;\nend\n"));
  ASSERT_EQ(workspace().activeSource(), body);
  typeAt(declarations, 4, 11, "s");
  EXPECT_TRUE(declarations->mustRefresh());
  typeAt(body, 4, 3, "z");
  EXPECT_FALSE(body->mustRefresh());
}

// A declaration renamed with the caret still on its line reaches the tree
// when the document is saved, when another program's change to it is
// reloaded, and when the user switches to the tab of the program's main source.
TEST_F(InspectorScanTest, ARenamedDeclarationReachesTheTreeWithoutTheCaretLeavingItsLine) {
  const QString mainPath = writeFile("main.prg", "include \"lib.inc\";\nprocess hero()\nbegin\nend\n");
  const QString libPath = writeFile("lib.inc", "global\n  int speed;\nend\n");
  openProjectOf(mainPath, libPath);
  frmDoc* main = open(mainPath);
  frmDoc* lib = open(libPath);
  ASSERT_EQ(shownNames(), QStringList({"speed", "hero"}));

  typeAt(lib, 1, 11, "2");
  ASSERT_TRUE(lib->SaveDocument(false));
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(shownNames(), QStringList({"speed2", "hero"})) << "after saving";

  folder.write("work/lib.inc", "global\n  int velocity;\nend\n");
  lib->checkFileOnDisk(FileOnDisk::Look::Thorough);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(shownNames(), QStringList({"velocity", "hero"})) << "after a reload";

  typeAt(lib, 1, 14, "3");
  workspace().activate(main);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(shownNames(), QStringList({"velocity3", "hero"})) << "after switching to the main source";
}

// An include open in its own tab, edited while the main source is open and unchanged.
TEST_F(InspectorScanTest, AnEditedIncludeOfTheProjectIsRescannedFromTheMainSource) {
  const QString mainPath = writeFile("main.prg", "include \"lib.inc\";\nprocess hero()\nbegin\nend\n");
  const QString libPath = writeFile("lib.inc", "global\n  int lives;\nend\n");
  openProjectOf(mainPath, libPath);
  open(mainPath);
  frmDoc* lib = open(libPath);
  ASSERT_EQ(shownNames(), QStringList({"lives", "hero"}));
  typeAt(lib, 1, 11, "2");
  moveCaretTo(lib, 0);
  EXPECT_EQ(shownNames(), QStringList({"lives2", "hero"}));
  EXPECT_EQ(app.inspector->rootFile(), mainPath);
}

// A program of several slices of lines: a global section, then processes.
QByteArray programOfManyLines(const QByteArray& end) {
  QByteArray text = "global\n  int score;\nend\n";
  for (int i = 0; i < 8000; ++i) text += "process p" + QByteArray::number(i) + "()\nbegin\nend\n";
  return text + end;
}

TEST_F(InspectorScanTest, AProgramOfManySlicesIsScannedBetweenTheWindowsEvents) {
  open(writeFile("main.prg", programOfManyLines("process last()\nbegin\nend\n")));
  ASSERT_TRUE(app.inspector->scanning());
  // The old tree stays until the scan ends; the cursor says the program is busy.
  EXPECT_TRUE(shownNames().isEmpty());
  ASSERT_TRUE(QGuiApplication::overrideCursor());
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
  bool answeredDuringTheScan = false;
  QTimer::singleShot(0, [&] { answeredDuringTheScan = app.inspector->scanning(); });
  ASSERT_TRUE(waitUntil([&] { return !app.inspector->scanning(); }));
  EXPECT_TRUE(answeredDuringTheScan);
  EXPECT_EQ(shownNames().size(), 8002);
  EXPECT_EQ(shownNames().last(), "last");
  EXPECT_FALSE(QGuiApplication::overrideCursor());

  // A program asked for while a scan runs is scanned after it.
  open(writeFile("big.prg", programOfManyLines("")));
  ASSERT_TRUE(app.inspector->scanning());
  open(writeFile("other.prg", "process lonely()\nbegin\nend\n"));
  ASSERT_TRUE(waitUntil([&] { return !app.inspector->scanning() && shownNames() == QStringList({"lonely"}); }));
  EXPECT_EQ(app.inspector->rootFile(), folder.file("work/other.prg"));

  // Closing with a scan under way gives the cursor back.
  auto* big = qobject_cast<frmDoc*>(workspace().FindOpenDocument(folder.file("work/big.prg")));
  ASSERT_TRUE(big);
  workspace().activate(big);
  typeAt(big, 1, 11, "x");
  moveCaretTo(big, 3);
  ASSERT_TRUE(app.inspector->scanning());
  closeWorkspace();
  EXPECT_FALSE(QGuiApplication::overrideCursor());
}

// The scan read the text before the edit: the edit's mark stays, and
// leaving the line scans it. A rescan asked for during a scan reads the
// document after it, though the document took its mark back as it asked.
TEST_F(InspectorScanTest, AnEditMadeAfterTheScanTookTheTextKeepsItsMark) {
  frmDoc* doc = open(writeFile("main.prg", programOfManyLines("")));
  ASSERT_TRUE(app.inspector->scanning());
  typeAt(doc, 1, 11, "x");
  ASSERT_TRUE(doc->mustRefresh());
  workspace().finishScans();
  EXPECT_TRUE(doc->mustRefresh());
  EXPECT_EQ(shownNames().value(0), "score");
  moveCaretTo(doc, 3);
  workspace().finishScans();
  EXPECT_FALSE(doc->mustRefresh());
  EXPECT_EQ(shownNames().value(0), "scorex");

  typeAt(doc, 1, 12, "y");
  moveCaretTo(doc, 3);
  ASSERT_TRUE(app.inspector->scanning());
  typeAt(doc, 1, 13, "z");
  moveCaretTo(doc, 3);
  EXPECT_FALSE(doc->mustRefresh());
  workspace().finishScans();
  EXPECT_EQ(shownNames().value(0), "scorexyz");
}

// Compiling, the locator and going to a declaration read the store: they
// see the whole program, not the part a scan under way has read.
TEST_F(InspectorScanTest, ReadersOfTheStoreSeeTheWholeProgramDuringAScan) {
  const QString lib = writeFile("lib.inc", "process helper()\nbegin\nend\n");
  open(writeFile("main.prg", programOfManyLines("include \"lib.inc\";\n")));
  ASSERT_TRUE(app.inspector->scanning());
  EXPECT_TRUE(activeProgramFiles(app, workspace()).contains(lib));
  EXPECT_FALSE(app.inspector->scanning());
}

}  // namespace
