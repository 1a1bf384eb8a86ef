/*
 * Tests the inspector's program tree. ProgramInspector scans a main source and its includes into a
 * SymbolStore, and InspectorTree::build places each record as a node with an icon under its
 * father. programWordLists gathers the names the editor highlights, and declarationLine finds the
 * line where a node is declared. dump prints a tree as indented text so whole shapes can be
 * compared. The Program fixture's main source includes lib.inc both directly and through
 * other.inc.
 */
#include <gtest/gtest.h>

#include "inspector/DeclarationFinder.h"
#include "inspector/InspectorTestSupport.h"
#include "inspector/ProgramInspector.h"
#include "language/FunctionPrototypeFile.h"

namespace {

// The tree as indented lines: text and image of each node.
void dump(const InspectorTree& tree, const QList<int>& level, int depth, QStringList& out) {
  // Each level is indented two spaces deeper than its parent, children right after their node.
  for (int index : level) {
    const InspectorTree::Node& node = tree.nodes().at(index);
    out << QString(depth * 2, ' ') + node.text + " #" + QString::number(node.icon);
    dump(tree, node.children, depth + 1, out);
  }
}

QStringList dump(const InspectorTree& tree) {
  QStringList out;
  dump(tree, tree.topLevel(), 0, out);
  return out;
}

// The trailing numbers are the 1-based lines that the declarationLine expectations refer to.
const char* const kMain =
    "include \"lib.inc\";\n"    // 1
    "include \"other.inc\";\n"  // 2
    "global\n"                  // 3
    "  int score;\n"            // 4
    "end\n"                     // 5
    "process hero(x, y)\n"      // 6
    "private\n"                 // 7
    "  int lives;\n"            // 8
    "begin\n"                   // 9
    "end\n"                     // 10
    "function helper(a)\n"      // 11
    "begin\n"                   // 12
    "end\n";                    // 13

// Members are built in declaration order: the folder exists, and every file is written, before
// FunctionPrototypeFile reads functions.lan and the inspector is built.
struct Program {
  SourceFolder folder;
  QString main = folder.write("main.prg", kMain);
  QString lib = folder.write("lib.inc", "type point\n  int x;\nend\nimport \"mod_video\";\n");
  QString other = folder.write("other.inc", "include \"lib.inc\";\nlocal struct pos int y; end end\n");
  // Two built-in functions, say and write, each with one prototype.
  QString functionsLan = folder.write("functions.lan", "[say]\nQOfPrototipes=1\n[write]\nQOfPrototipes=1\n");
  SymbolStore store;
  FakeScannerHost host;
  FunctionPrototypeFile builtinFunctions{functionsLan};
  ProgramInspector inspector{store, shippedLanguage(), host, builtinFunctions};
};

}  // namespace

TEST(ProgramTree, ShapeIconsAndWordListsOfAProgram) {
  Program program;
  program.inspector.ScanFile(program.main);
  // lib.inc is reached twice, yet point and mod_video appear once, and the includes' records come
  // before main's.
  EXPECT_EQ(dump(program.inspector.tree()), QStringList({
                                                "point #2",
                                                "  x #6",
                                                "mod_video #7",
                                                "pos #2",
                                                "  y #6",
                                                "score #4",
                                                "hero #0",
                                                "  lives #1",
                                                "helper #5",
                                            }));
  const EditorWordLists& words = program.inspector.wordLists();
  // After a leading empty entry, the built-ins come first (builtinFunctionCount gives how many),
  // then the program's routines.
  EXPECT_EQ(words.functionNames, QStringList({"", "say", "write", "hero", "helper"}));
  EXPECT_EQ(words.builtinFunctionCount, 2);
  // Parameters hold only the program's routines, "x, y" for hero and "a" for helper, after the
  // empty entry.
  EXPECT_EQ(words.parameters, QStringList({"", "x, y", "a"}));
  EXPECT_EQ(words.userWords, QStringList({"", "point", "pos"}));
}

TEST(ProgramTree, ANodeWhoseFatherIsMissingIsLeftOutButStillCounts) {
  SymbolStore store;
  // The father key names a routine that has no record, so this node has nowhere to hang.
  store.add({.filename = "/p/a.prg", .Name = "orphan", .father = "process|gone|/p/a.prg", .Key = "k1",
             .varType = "process", .parameters = "q"});
  store.add({.filename = "/p/a.prg", .Name = "kept", .Icon = 4, .Key = "k2", .varType = "var"});
  const QList<const staticNode*> records = programRecords(store, "/p/a.prg");
  EXPECT_EQ(dump(InspectorTree::build(records)), QStringList{"kept #4"});
  // The orphan is still counted as a routine, with empty built-ins passed.
  EXPECT_EQ(programWordLists({}, records).functionNames, QStringList({"", "orphan"}));
}

// Children go under their father's node whatever the letter case, and under
// the later node when a key comes twice, even in the middle of a run of one
// routine's records.
TEST(ProgramTree, ChildrenFindTheLatestNodeOfTheirFathersKey) {
  // Father keys match whatever the letter case. c2 and c3 come before the second "Proc|A" node, so
  // they stay under first; c4 and c5 go under again.
  const QList<staticNode> nodes = {
      {.Name = "first", .Key = "proc|a"},      {.Name = "c1", .father = "proc|a", .Key = "v1"},
      {.Name = "c2", .father = "PROC|A", .Key = "v2"}, {.Name = "c3", .father = "PROC|A", .Key = "v3"},
      {.Name = "again", .Key = "Proc|A"},      {.Name = "c4", .father = "PROC|A", .Key = "v4"},
      {.Name = "c5", .father = "proc|a", .Key = "v5"},
  };
  // The records point into nodes, which outlives every use of them below.
  QList<const staticNode*> records;
  for (const staticNode& node : nodes) records << &node;
  EXPECT_EQ(dump(InspectorTree::build(records)),
            QStringList({"first #0", "  c1 #0", "  c2 #0", "  c3 #0", "again #0", "  c4 #0", "  c5 #0"}));
}

TEST(ProgramTree, DoubleClickFindsTheDeclarationLine) {
  Program program;
  program.inspector.ScanFile(program.main);
  const auto lineOf = [&](const QString& text) -> std::optional<int> {
    for (const InspectorTree::Node& node : program.inspector.tree().nodes())
      if (node.text == text) return program.inspector.declarationLine(node.key);
    ADD_FAILURE() << "no node " << text.toStdString();
    return std::nullopt;
  };
  EXPECT_EQ(lineOf("hero"), 6);
  EXPECT_EQ(lineOf("lives"), 8);
  EXPECT_EQ(lineOf("score"), 4);
  EXPECT_EQ(lineOf("helper"), std::nullopt);
  EXPECT_EQ(lineOf("point"), std::nullopt);
  EXPECT_EQ(program.inspector.declarationLine("no such key"), std::nullopt);

  // The open document's text is searched, not the file on disk.
  program.host.documents[program.main] = {QString("\n\n") + kMain, false};
  EXPECT_EQ(lineOf("hero"), 8);
  // A "begin" or "end" between the keyword and the name starts the search over.
  program.host.documents[program.main] = {"process\nbegin end\nhero\nprocess x hero\n", false};
  EXPECT_EQ(lineOf("hero"), 4);
}

TEST(ProgramTree, TheJumpStaysInsideADocumentThatLostLines) {
  // The tests expect one less than the declaration line, 12 giving 11, but no more than the line
  // count minus one, 7 for 8 lines.
  EXPECT_EQ(declarationEditorLine(12, 20), 11);
  EXPECT_EQ(declarationEditorLine(12, 8), 7);
}
