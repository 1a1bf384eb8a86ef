#include "IdeFixture.h"
#include <QMdiArea>

#include "editor/EditorAssist.h"

namespace {

class InspectorWiringTest : public IdeFixture {
 protected:
  QStringList shownNames() const {
    QStringList names;
    for (const InspectorTree::Node& node : app.inspector->tree().nodes()) names << node.text;
    return names;
  }
  // Puts the caret on a line, then types there, as the user would.
  void typeAt(frmDoc* doc, int line, int column, const QString& text) {
    doc->Cs()->setSelectionRange({line, column, line, column});
    type(doc, text);
  }
  void moveCaretTo(frmDoc* doc, int line) { doc->Cs()->setSelectionRange({line, 0, line, 0}); }
};

TEST_F(InspectorWiringTest, ActivatingASourceScansItsProgramAndFillsTheSharedWordLists) {
  ASSERT_TRUE(app.inspector);
  // Before any scan completion already knows the built-in functions.
  const int builtIns = app.wordLists.builtInCount;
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

TEST_F(InspectorWiringTest, AnEditedDeclarationLineIsRescannedWhenTheCaretLeavesIt) {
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

// An include open in its own tab, edited while the main source is open and unchanged.
TEST_F(InspectorWiringTest, AnEditedIncludeOfTheProjectIsRescannedFromTheMainSource) {
  QDir().mkpath(folder.file("work"));
  ui.answerSaveFile(folder.file("work/game.cvp"));
  window->runCommand("mnuFileNewProject");
  cProject* project = app.project.CurrentProject();
  ASSERT_TRUE(project);
  const QString mainPath = writeFile("main.prg", "include \"lib.inc\";\nprocess hero()\nbegin\nend\n");
  const QString libPath = writeFile("lib.inc", "global\n  int lives;\nend\n");
  ASSERT_TRUE(project->AddFile(mainPath, false));
  ASSERT_TRUE(project->AddFile(libPath, false));
  project->setMainSource("main.prg");
  open(mainPath);
  frmDoc* lib = open(libPath);
  ASSERT_EQ(shownNames(), QStringList({"lives", "hero"}));
  typeAt(lib, 1, 11, "2");
  moveCaretTo(lib, 0);
  EXPECT_EQ(shownNames(), QStringList({"lives2", "hero"}));
  EXPECT_EQ(app.inspector->rootFile(), mainPath);
}

}  // namespace
