/*
 * Checks how the search-in-files panel is wired into the IDE window: opening it from the menu,
 * scopes, result rows, stepping through matches, pattern errors, and replace with a preview. The
 * fixture writes a main program including an include file stored as Windows-1252 with CRLF line
 * ends, and a binary file beside them that also holds the searched name. The helpers find panel
 * widgets by object name, pick a scope by its item data, wait until a search stops, and flatten
 * the results tree into file rows followed by indented "line: text" rows. A search can still be
 * running after startSearch returns, so every look at results waits on searchEnds first.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "IdeFixture.h"
#include "app/DockingHost.h"
#include "app/SearchCommands.h"
#include "editor/ui/CodeEditor.h"
#include "editor/ui/frmDoc.h"
#include "support/Screenshot.h"
#include "support/WaitUntil.h"

namespace {

// A program with an include stored in Windows-1252 and a binary graphics
// file beside it that holds the searched name too.
class SearchWiringTest : public IdeFixture {
 protected:
  void SetUp() override {
    IdeFixture::SetUp();
    main = writeFile("main.prg", "include \"enemies.inc\";\nprocess main()\nbegin\n  frame;\nend\n");
    // The byte \xC9 is É in Windows-1252, the form the results show in the folder test.
    enemies = writeFile("enemies.inc", QByteArray("// \xC9nemis\r\nprocess enemy_spawn(n)\r\nbegin\r\nend\r\n"));
    // The explicit length of 15 (3 + 1 NUL + 11) keeps the embedded NUL byte, which a plain
    // literal would cut off.
    writeFile("sprites.fpg", QByteArray("FPG\0enemy_spawn", 15));
  }

  SearchPanel& panel() { return *window->search().panel(); }
  template <typename T>
  T* field(const char* name = nullptr) {
    // With no name, the first child of type T is returned.
    return name ? panel().findChild<T*>(name) : panel().findChild<T*>();
  }
  void chooseScope(SearchScopeKind kind) {
    auto* scope = field<QComboBox>("searchScope");
    // findData looks up the entry whose item data holds the enum value, so the choice does not
    // depend on entry order.
    scope->setCurrentIndex(scope->findData(int(kind)));
  }
  bool searchEnds() {
    return waitUntil([this] { return !panel().isSearching(); });
  }
  // Each file's row, then its matches as "line: text".
  QStringList rows() {
    QStringList shown;
    QTreeWidget* results = panel().resultsView();
    for (int i = 0; i < results->topLevelItemCount(); ++i) {
      QTreeWidgetItem* file = results->topLevelItem(i);
      // The full path is in the tooltip; only the file name is kept, to stay independent of the
      // temporary folder.
      shown << QFileInfo(file->toolTip(0)).fileName();
      for (int k = 0; k < file->childCount(); ++k)
        shown << QStringLiteral("  %1: %2").arg(file->child(k)->data(0, Qt::UserRole + 1).toInt()).arg(file->child(k)->text(0));
    }
    return shown;
  }
  QString mainFolder() const { return QFileInfo(main).path(); }

  QString main, enemies;
};

}  // namespace

TEST_F(SearchWiringTest, ProgramScopeSearchesUnsavedTextAndOpensEachMatch) {
  frmDoc* doc = open(main);
  ASSERT_TRUE(doc);
  typeAt(doc, 3, 2, "enemy_spawn(1);\n  ");  // not saved
  // An empty selection inside the word, which the panel takes as its starting pattern.
  doc->Cs()->setSelectionRange({3, 4, 3, 4});

  window->runCommand("mnuSearchInFiles");
  QDockWidget* dock = window->docking().panel("fSearch");
  ASSERT_TRUE(dock);
  EXPECT_EQ(dock->widget(), &panel());
  EXPECT_TRUE(panel().isVisible());
  EXPECT_EQ(field<QLineEdit>("searchPattern")->text(), "enemy_spawn");  // the word at the caret
  EXPECT_EQ(panel().scopeKind(), SearchScopeKind::Program);  // no project is open

  panel().startSearch();
  ASSERT_TRUE(searchEnds());
  // The unsaved line of the open buffer is found, the include is reached through the program, and
  // sprites.fpg is not part of the program scope.
  EXPECT_EQ(rows(), QStringList({"main.prg", "  4: enemy_spawn(1);", "enemies.inc", "  2: process enemy_spawn(n)"}));
  EXPECT_EQ(panel().statusText(), "2 matches in 2 files");

  // F4 opens each match with it selected; Shift+F4 goes back.
  window->runCommand("mnuSearchNextResult");
  QCoreApplication::processEvents();
  EXPECT_EQ(window->workspace().activeSource(), doc);
  // Columns 2 to 13 span the 11 characters of enemy_spawn.
  EXPECT_EQ(doc->Cs()->selectionRange(), SelectionRange({3, 2, 3, 13}));
  window->runCommand("mnuSearchNextResult");
  QCoreApplication::processEvents();
  frmDoc* include = window->workspace().activeSource();
  ASSERT_NE(include, doc);
  EXPECT_EQ(include->filename(), enemies);
  // "process " is 8 characters, so the match runs from column 8 to 19.
  EXPECT_EQ(include->Cs()->selectionRange(), SelectionRange({1, 8, 1, 19}));
  window->runCommand("mnuSearchPreviousResult");
  QCoreApplication::processEvents();
  EXPECT_EQ(window->workspace().activeSource(), doc);
}

TEST_F(SearchWiringTest, FolderScopeSkipsBinaryFilesAndTellsOfThem) {
  window->runCommand("mnuSearchInFiles");
  chooseScope(SearchScopeKind::Folder);
  // Lower-case "énemis" and upper-case ENEMY_SPAWN both match, so the search ignores case here.
  field<QLineEdit>("searchPattern")->setText("énemis|ENEMY_SPAWN");
  field<QCheckBox>("searchRegularExpression")->setChecked(true);
  field<QLineEdit>("searchFolder")->setText(mainFolder());
  field<QLineEdit>("searchNamePatterns")->setText("*");
  panel().startSearch();
  ASSERT_TRUE(searchEnds());
  // The Windows-1252 include is shown decoded, and the two matches on one file give one file row.
  EXPECT_EQ(rows(), QStringList({"enemies.inc", "  1: // Énemis", "  2: process enemy_spawn(n)"}));
  // sprites.fpg matches the "*" name pattern but is skipped and counted rather than searched.
  EXPECT_EQ(panel().statusText(), "2 matches in 1 file, 1 binary or large file skipped");
  keepScreenshot(window->grab().toImage(), "search-panel.png");
}

TEST_F(SearchWiringTest, ABadPatternIsShownBesideTheFieldAndNothingRuns) {
  window->runCommand("mnuSearchInFiles");
  chooseScope(SearchScopeKind::OpenDocuments);
  field<QCheckBox>("searchRegularExpression")->setChecked(true);
  field<QLineEdit>("searchPattern")->setText("spawn(");
  auto* problem = field<QLabel>("patternProblem");
  EXPECT_TRUE(problem->isVisible());
  // Position 6 is just past the unclosed "(" at the end of "spawn(".
  EXPECT_EQ(problem->text(), "missing closing parenthesis at position 6");
  panel().startSearch();
  // A pattern with an error does not start a search.
  EXPECT_FALSE(panel().isSearching());
  EXPECT_EQ(panel().resultsView()->topLevelItemCount(), 0);

  // A good pattern with no documents open says why nothing is searched.
  field<QLineEdit>("searchPattern")->setText("spawn");
  EXPECT_FALSE(problem->isVisible());
  panel().startSearch();
  EXPECT_EQ(panel().statusText(), "No document is open.");
}

// The open document changes through its editor (one undo step), the closed
// include on disk keeps its encoding and line ends; a file changed since the
// search is left alone and listed.
TEST_F(SearchWiringTest, ReplaceInFilesPreviewsThenAppliesSafely) {
  const QString other = writeFile("other.inc", "enemy_spawn\n");
  const QString unchecked = writeFile("unchecked.inc", "enemy_spawn\n");
  frmDoc* doc = open(main);
  typeAt(doc, 3, 2, "enemy_spawn(1);\n  ");
  window->runCommand("mnuSearchInFiles");
  chooseScope(SearchScopeKind::Folder);
  field<QLineEdit>("searchPattern")->setText("enemy_spawn");
  field<QLineEdit>("searchFolder")->setText(mainFolder());
  field<QLineEdit>("searchNamePatterns")->setText("*.prg *.inc");
  panel().startSearch();
  ASSERT_TRUE(searchEnds());
  // main.prg (through its unsaved buffer), enemies.inc, other.inc and unchecked.inc.
  ASSERT_EQ(panel().resultsView()->topLevelItemCount(), 4);

  // The replacement holds a non-ASCII character to test writing back in each file's own encoding.
  field<QLineEdit>("replaceWith")->setText("spawn_énemy");
  field<QPushButton>("replacePreview")->click();
  ASSERT_TRUE(panel().isPreviewing());
  QTreeWidget* results = panel().resultsView();
  QTreeWidgetItem* uncheckedFile = results->findItems("unchecked.inc", Qt::MatchContains).value(0);
  ASSERT_TRUE(uncheckedFile);
  // In preview, each match row shows its line as it will read after the replacement.
  EXPECT_EQ(uncheckedFile->child(0)->text(0), "spawn_énemy");  // the line as it will be
  uncheckedFile->setCheckState(0, Qt::Unchecked);
  keepScreenshot(window->grab().toImage(), "search-replace-preview.png");
  // The file changes on disk after the search, so apply must leave it alone.
  writeFile("other.inc", "enemy_spawn // changed meanwhile\n");
  field<QPushButton>("replaceApply")->click();

  EXPECT_EQ(doc->Cs()->lineText(3), "  spawn_énemy(1);");
  // é is written back as the byte \xE9 and the CRLF line ends are kept.
  EXPECT_EQ(readBytes(enemies), QByteArray("// \xC9nemis\r\nprocess spawn_\xE9nemy(n)\r\nbegin\r\nend\r\n"));
  EXPECT_EQ(readBytes(unchecked), "enemy_spawn\n");
  EXPECT_EQ(readBytes(other), "enemy_spawn // changed meanwhile\n");
  // The unticked file is not counted anywhere; only the changed file counts as not changed.
  EXPECT_EQ(panel().statusText(), "Replaced 2 matches in 2 files; 1 file not changed");
  // After apply, only the file that was left alone stays listed, with the reason.
  EXPECT_EQ(results->topLevelItemCount(), 1);
  EXPECT_TRUE(results->topLevelItem(0)->text(0).endsWith("other.inc: the file changed since the search"));

  // One undo takes back the whole replacement in the editor.
  doc->Cs()->Undo();
  EXPECT_EQ(doc->Cs()->lineText(3), "  enemy_spawn(1);");
}
