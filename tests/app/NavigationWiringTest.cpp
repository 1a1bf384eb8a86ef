/*
 * Tests the navigation commands of the main window against two sources: main.prg and enemies.inc.
 * In main.prg a private score in process main hides a global one. enemies.inc has CRLF line ends.
 * The test drives the symbol locator, go-to-definition, Ctrl+click links, back and forward history
 * and find-uses through window commands. It then checks the active document and its selection. A
 * SelectionRange is start line, start column, end line, end column, all counted from zero, with
 * the end column one past the last character.
 */
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "IdeFixture.h"
#include "app/LocatorCommands.h"
#include "app/MainStatusBar.h"
#include "app/NavigationCommands.h"
#include "app/SearchCommands.h"
#include "editor/ui/CodeEditor.h"
#include "editor/ui/frmDoc.h"
#include "inspector/staticNode.h"
#include "support/Screenshot.h"

namespace {

// A process with a private variable that hides a global of the same name,
// and a function in an include stored in Windows-1252.
class NavigationWiringTest : public IdeFixture {
 protected:
  // Lines used by the tests: 2 is the global score, 6 main's private score, 8 the assignment, 9
  // the enemy_spawn call, and 13 and 18 the two private speed declarations.
  void SetUp() override {
    IdeFixture::SetUp();
    main = writeFile("main.prg",
                     "include \"enemies.inc\";\n"
                     "global\n"
                     "  int score;\n"
                     "end\n"
                     "process main()\n"
                     "private\n"
                     "  int score;\n"
                     "begin\n"
                     "  score = 1; // score\n"
                     "  enemy_spawn(score);\n"
                     "end\n"
                     "process boss()\n"
                     "private\n"
                     "  int speed;\n"
                     "begin\n"
                     "end\n"
                     "process minion()\n"
                     "private\n"
                     "  int speed;\n"
                     "begin\n"
                     "end\n");
    enemies = writeFile("enemies.inc", QByteArray("// \xC9nemis\r\nfunction enemy_spawn(n)\r\nbegin\r\n"
                                                  "  return n;\r\nend\r\n"));
  }
  Locator& locator() { return *window->locator().locator(); }
  // Collects the list rows in order. value(0) on an empty result gives an empty string, so the
  // assertion fails instead of reading past the end.
  QStringList locatorNames() {
    QStringList names;
    for (int i = 0; i < locator().list()->count(); ++i) names << locator().list()->item(i)->text();
    return names;
  }
  frmDoc* active() { return window->workspace().activeSource(); }
  SelectionRange selection() { return active()->Cs()->selectionRange(); }
  // processEvents after each command lets work started by the command, such as opening another
  // document, finish before the checks.
  void run(const char* key) {
    window->runCommand(key);
    QCoreApplication::processEvents();
  }

  QString main, enemies;
};

}  // namespace

TEST_F(NavigationWiringTest, LocatorFindsSymbolsByFragmentsAndFilesAfterF) {
  ASSERT_TRUE(open(main));
  run("mnuSearchGoToSymbol");
  ASSERT_TRUE(locator().isVisible());
  // ensp matches enemy_spawn by fragments: en from enemy and sp from spawn.
  QTest::keyClicks(locator().field(), "ensp");
  ASSERT_EQ(locatorNames().value(0), "enemy_spawn");
  keepScreenshot(window->grab().toImage(), "locator.png");
  QTest::keyClick(locator().field(), Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_FALSE(locator().isVisible());
  ASSERT_EQ(active()->filename(), enemies);
  // The word function and its space take 9 characters, so the 11-letter name spans columns 9 to
  // 20.
  EXPECT_EQ(selection(), SelectionRange({1, 9, 1, 20}));

  run("mnuSearchGoToSymbol");
  // Matching ignores case: SCO finds both score declarations.
  locator().field()->setText("SCO");
  EXPECT_EQ(locatorNames(), QStringList({"score", "score"}));  // the global and the private one
  // The f prefix makes the locator search file names, so ene matches enemies.inc rather than any
  // symbol.
  locator().field()->setText("f ene");
  EXPECT_EQ(locatorNames(), QStringList({"enemies.inc"}));
  QTest::keyClick(locator().field(), Qt::Key_Escape);
  EXPECT_FALSE(locator().isVisible());
}

TEST_F(NavigationWiringTest, DefinitionPrefersTheProcessOwnNameAndHistoryReturns) {
  frmDoc* doc = open(main);
  ASSERT_TRUE(doc);
  doc->Cs()->setSelectionRange({8, 3, 8, 3});  // on "score" inside main
  run("mnuSearchGoToDefinition");
  EXPECT_EQ(active(), doc);
  EXPECT_EQ(selection(), SelectionRange({6, 6, 6, 11}));  // the private one, not the global

  // Ctrl+click on a name in another file's function.
  emit doc->Cs()->linkClicked(9, 5);
  QCoreApplication::processEvents();
  ASSERT_EQ(active()->filename(), enemies);
  EXPECT_EQ(selection(), SelectionRange({1, 9, 1, 20}));

  run("mnuSearchBack");
  EXPECT_EQ(active(), doc);
  EXPECT_EQ(selection().endLine, 6);
  run("mnuSearchBack");
  EXPECT_EQ(selection().endLine, 8);
  run("mnuSearchForward");
  EXPECT_EQ(selection().endLine, 6);

  // No declaration: a note in the status bar, no window.
  typeAt(doc, 9, 0, "nowhere_at_all;");
  doc->Cs()->setSelectionRange({9, 3, 9, 3});
  run("mnuSearchGoToDefinition");
  EXPECT_EQ(active(), doc);
  // panelText(1) is the status panel that carries the note. Empty ui.messages() proves no dialog
  // was shown.
  EXPECT_EQ(window->statusPanels().panelText(1), "No declaration of nowhere_at_all was found.");
  EXPECT_TRUE(ui.messages().isEmpty());
}

// Outside both processes, either one's "speed" may be meant: the user picks.
TEST_F(NavigationWiringTest, SeveralCandidatesAreChosenFrom) {
  frmDoc* doc = open(main);
  typeAt(doc, 1, 0, "speed\n");
  doc->Cs()->setSelectionRange({1, 2, 1, 2});
  QStringList offered;
  // Replaces the interactive pick. It records the second '|'-separated field of each candidate's
  // father and returns the last option, minion's.
  window->navigation().chooser = [&offered](const QList<const staticNode*>& options) {
    for (const staticNode* o : options) offered << o->father.section('|', 1, 1);
    return options.last();
  };
  run("mnuSearchGoToDefinition");
  EXPECT_EQ(offered, QStringList({"boss", "minion"}));
  EXPECT_EQ(selection(), SelectionRange({19, 6, 19, 11}));
}

TEST_F(NavigationWiringTest, FindUsesListsCodeUsesOnlyInTheSearchPanel) {
  frmDoc* doc = open(main);
  doc->Cs()->setSelectionRange({9, 15, 9, 15});  // on "score" in enemy_spawn(score)
  run("mnuSearchFindUses");
  SearchPanel& panel = *window->search().panel();
  EXPECT_TRUE(panel.isVisible());
  EXPECT_EQ(panel.statusText(), "Uses of score: 4 matches in 1 file");  // not the comment
  // F4 steps through them.
  run("mnuSearchNextResult");
  EXPECT_EQ(selection(), SelectionRange({2, 6, 2, 11}));
}
