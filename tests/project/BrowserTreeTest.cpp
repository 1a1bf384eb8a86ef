/*
 * Checks the project browser tree built from a project's stored entries, in the path view and the
 * categories view, and the image chosen for each file extension. The tree is a flat list of nodes
 * whose children are indexes into that list, with node 0 as the root. describe walks it
 * depth-first into one line per node, so each whole tree is compared as text. The fixture names
 * the project Shooter and applies the new-project defaults, which supply the categories.
 */
#include <gtest/gtest.h>

#include "ProjectTestSupport.h"
#include "project/NewProjectDefaults.h"
#include "project/ProjectBrowserTree.h"

namespace {

// One line per node, indented by depth: text, key, images, and F for a file
// node, B for a bold one.
void describe(const QList<BrowserNode>& nodes, int index, int depth, QStringList* out) {
  // Recursion follows child indexes down from the root, and each level adds two spaces of indent.
  const BrowserNode& node = nodes[index];
  QString line = QString(depth * 2, ' ') + node.text + " [" + node.key + "] " + QString::number(node.image) + '/' +
                 QString::number(node.selectedImage);
  if (node.isFile) line += " F";
  if (node.bold) line += " B";
  *out << line;
  for (int child : node.children) describe(nodes, child, depth + 1, out);
}

QStringList describeLines(const QList<BrowserNode>& nodes) {
  QStringList out;
  describe(nodes, 0, 0, &out);
  return out;
}

// Whole trees compare as text, so a failure shows both trees readably.
std::string describe(const QList<BrowserNode>& nodes) { return describeLines(nodes).join('\n').toStdString(); }
// Joins the expected lines the same way, so both sides of EXPECT_EQ print as trees.
std::string lines(const QStringList& expected) { return expected.join('\n').toStdString(); }

class BrowserTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    project.setFilename(folder.projectFile());
    applyNewProjectDefaults(project);
    project.setProjectName("Shooter");
  }
  // Entries as a project file stores them, without touching the disk.
  void add(const QString& file) { ASSERT_TRUE(project.AddFile(file, false)); }

  ProjectFolder folder;
  cProject project{folder.ui};
};

TEST_F(BrowserTreeTest, PathViewIsAFolderTreeOfTheStoredPaths) {
  add(folder.path("src/a.prg"));
  add(folder.path("src/gfx/b.map"));
  add(folder.path("Readme.TXT"));
  add("D:\\art\\boss.map");  // written on Windows
  add(folder.path("v1.2/c.inc"));
  add(folder.path("Makefile"));
  // The main source matches src\a.prg despite the slash, and its node is bold.
  project.setMainSource("src/a.prg");  // other separator, same file

  // Keys are the stored paths with backslashes, and folders come from path parts in the order they
  // first appear.
  EXPECT_EQ(describe(buildBrowserTree(project, BrowserView::Path)),
            lines({"Shooter (game.cvp) [?p] 9/9 B",
                         "  src [src] 0/1",
                         "    a.prg [src\\a.prg] 3/3 F B",
                         "    gfx [src\\gfx] 0/1",
                         "      b.map [src\\gfx\\b.map] 2/2 F",
                         "  Readme.TXT [Readme.TXT] 5/5 F",
                         "  D: [D:] 0/1",
                         "    art [D:\\art] 0/1",
                         "      boss.map [D:\\art\\boss.map] 2/2 F",
                         // a dot in a folder's name does not make it a file
                         "  v1.2 [v1.2] 0/1",
                         "    c.inc [v1.2\\c.inc] 3/3 F",
                         "  Makefile [Makefile] 0/1"}));
}

TEST_F(BrowserTreeTest, PathViewOfAFileOutsideTheProjectStartsAtTheRootFolder) {
  // An absolute Unix path keeps slashes in its keys and hangs from a "/" node.
  add("/srv/Art/Boss.MAP");
  EXPECT_EQ(describe(buildBrowserTree(project, BrowserView::Path)),
            lines({"Shooter (game.cvp) [?p] 9/9 B", "  / [/] 0/1", "    srv [/srv] 0/1",
                         "      Art [/srv/Art] 0/1", "        Boss.MAP [/srv/Art/Boss.MAP] 2/2 F"}));
}

TEST_F(BrowserTreeTest, CategoriesViewSortsEntriesByWholeExtensionsInProjectOrder) {
  add(folder.path("x.PNG"));
  add(folder.path("src/a.prg"));
  add(folder.path("readme.txt"));
  add(folder.path("Makefile"));
  add(folder.path("y.m"));  // no category lists "m", though several begin with it
  add(folder.path("b.inc"));
  add(folder.path("song.OGG"));
  add(folder.path("gfx/ships.FPG"));
  add(folder.path("gfx/menu.fnt"));
  project.setMainSource("src\\a.prg");

  // Categories appear in a fixed order, empty ones included; within each, entries keep project
  // order, and extensions match in any letter case, so x.PNG is an image.
  EXPECT_EQ(describe(buildBrowserTree(project, BrowserView::Categories)),
            lines({"Shooter (game.cvp) [?p] 9/9 B",
                         "  Source files [Source files] 0/1",
                         "    a.prg [src\\a.prg] 3/3 F B",
                         "    b.inc [b.inc] 3/3 F",
                         "  Image files [Image files] 0/1",
                         "    x.PNG [x.PNG] 2/2 F",
                         "  Graphic Collections [Graphic Collections] 0/1",
                         "    ships.FPG [gfx\\ships.FPG] 4/4 F",
                         "  Sound files [Sound files] 0/1",
                         "  Music files [Music files] 0/1",
                         "    song.OGG [song.OGG] 14/14 F",
                         "  Movie files [Movie files] 0/1",
                         "  Palette files [Palette files] 0/1",
                         "  Fonts [Fonts] 0/1",
                         "    menu.fnt [gfx\\menu.fnt] 13/13 F",
                         "  Other Files [Other Files] 0/1",
                         "    readme.txt [readme.txt] 5/5 F",
                         "    Makefile [Makefile] 0/1",
                         "    y.m [y.m] 5/5 F"}));
}

TEST_F(BrowserTreeTest, AnExtensionListedTwiceStandsUnderTheFirstCategoryOnly) {
  // An earlier category already holds .map, so only c.pcx lands under Art.
  project.AddCategory("Art", " *.MAP | *.pcx");  // spaces and letter case as a hand-made file may have
  add(folder.path("b.map"));
  add(folder.path("c.pcx"));
  const QStringList tree = describeLines(buildBrowserTree(project, BrowserView::Categories));
  // b.map appears only once in the whole tree.
  EXPECT_EQ(tree.filter("b.map").size(), 1);
  EXPECT_EQ(tree.mid(tree.indexOf("  Art [Art] 0/1"), 2),
            QStringList({"  Art [Art] 0/1", "    c.pcx [c.pcx] 5/5 F"}));
}

TEST(BrowserFileImage, FollowsTheExtensionInAnyLetterCase) {
  const struct {
    const char* extension;
    int image;
  } cases[] = {{"", 0},    {"prg", 3}, {"INC", 3}, {"h", 3},   {"map", 2},  {"Fbm", 2},  {"png", 2},
               {"fpg", 4}, {"fgc", 4}, {"mod", 14}, {"it", 14}, {"XM", 14}, {"mid", 14}, {"ogg", 14},
               {"pal", 16}, {"fnt", 13}, {"ttf", 5}, {"wav", 15}, {"txt", 5}};
  // An empty extension gives image 0.
  for (const auto& c : cases) EXPECT_EQ(browserFileImage(c.extension), c.image) << c.extension;
}

}  // namespace
