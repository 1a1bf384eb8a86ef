/*
 * Tests the files kept beside the project file: the IDESTATUS section of work/game.#conf, which
 * records the open project documents and the active one when the project closes, and
 * work/game.cache, which holds the symbol store. closeAndReopenProject closes the project, which
 * writes both files, then closes every document and reopens the project file. That way, whatever
 * is open afterwards can only have come back from the side files.
 */
#include <QFileInfo>
#include <QMdiArea>

#include "IdeFixture.h"
#include "base/cInifile.h"
#include "inspector/SymbolCache.h"

namespace {

class ProjectSideFilesTest : public IdeFixture {
 protected:
  QString newProject() {
    projectPath = folder.file("work/game.cvp");
    QDir().mkpath(folder.file("work"));
    ui.answerSaveFile(projectPath);
    window->runCommand("mnuFileNewProject");
    return projectPath;
  }
  cProject& project() { return *app.project.CurrentProject(); }
  QString ideStatus(const QString& key) const {
    // Reads the value straight from the file, so it shows what the last close wrote.
    return cInifile(folder.file("work/game.#conf"), "IDESTATUS").read(key);
  }
  QString addToProject(const QString& name, const QByteArray& text) {
    const QString path = writeFile(name, text);
    EXPECT_TRUE(project().AddFile(path, false));
    return path;
  }
  void closeAllDocuments() {
    // Clearing the dirty flags first lets closeAllSubWindows close the documents without a save
    // prompt.
    for (frmDoc* doc : workspace().sourceDocuments()) doc->setIsDirty(false);
    workspace().documentArea()->closeAllSubWindows();
  }
  void closeAndReopenProject() {
    window->runCommand("mnuProjectClose");
    closeAllDocuments();
    workspace().OpenByExtension(projectPath);
  }
  QStringList openFiles() {
    QStringList files;
    for (frmDoc* doc : workspace().sourceDocuments()) files << doc->filename();
    return files;
  }

  QString projectPath;
};

TEST_F(ProjectSideFilesTest, TheOpenProjectDocumentsAreKeptAndComeBackWithTheActiveOneInFront) {
  newProject();
  EXPECT_EQ(ideStatus("quantity"), "0");
  const QString a = addToProject("a.prg", "process a()\nbegin\nend\n");
  const QString b = addToProject("b.prg", "process b()\nbegin\nend\n");
  const QString outside = writeFile("outside.prg", "process o()\nbegin\nend\n");
  open(a);
  frmDoc* outsideDoc = open(outside);
  open(b);
  // The active document is set to the one outside the project, to show how an active file that is
  // not part of the project is recorded.
  workspace().activate(outsideDoc);

  closeAndReopenProject();
  // Only the project's files are listed, in opening order; the active one is
  // named even outside the project, but only brought back if it is open.
  EXPECT_EQ(ideStatus("quantity"), "2");
  EXPECT_EQ(ideStatus("filearray"), a + "|" + b);
  EXPECT_EQ(ideStatus("activeform"), outside);
  EXPECT_EQ(openFiles(), QStringList({a, b}));
  // The recorded active file is not among those reopened, so the last one reopened, b, stays in
  // front.
  EXPECT_EQ(workspace().activeSource()->filename(), b);

  workspace().activate(workspace().sourceDocuments().first());
  closeAndReopenProject();
  EXPECT_EQ(openFiles(), QStringList({a, b}));
  EXPECT_EQ(workspace().activeSource()->filename(), a);

  // Saved with nothing open: nothing comes back, nothing is activated.
  closeAllDocuments();
  window->runCommand("mnuProjectClose");
  EXPECT_EQ(ideStatus("quantity"), "0");
  EXPECT_EQ(ideStatus("activeform"), "");
  workspace().OpenByExtension(projectPath);
  EXPECT_TRUE(openFiles().isEmpty());
}

// Forty documents in a deep folder make a list far longer than an INI value
// is read elsewhere; the whole list comes back.
TEST_F(ProjectSideFilesTest, FortyOpenDocumentsInADeepFolderAllComeBack) {
  newProject();
  const QString deep = "games/2026/a rather long folder name for the space shooter/levels/source files/";
  QStringList files;
  for (int i = 1; i <= 40; ++i) {
    const QString path = addToProject(deep + QString("level_%1_enemies_and_bosses.prg").arg(i), "// level\n");
    open(path);
    files << path;
  }
  // Checks that the joined list is more than twice kMaxValueLength long, so the test really covers
  // a value that reading at that length would cut short.
  ASSERT_GT(files.join('|').size(), 2 * cInifile::kMaxValueLength);
  closeAndReopenProject();
  EXPECT_EQ(openFiles(), files);
  // A list that came back only in part would show up here as messages about files that could not
  // be opened.
  EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join('\n').toStdString();
}

TEST_F(ProjectSideFilesTest, TheSymbolCacheIsWrittenOnCloseReadOnOpenAndIgnoredWhenDamaged) {
  newProject();
  const QString main = addToProject("main.prg", "process hero()\nbegin\nend\n");
  project().setMainSource("main.prg");
  open(main);
  closeAllDocuments();
  // These keys come from scanning main.prg when it was opened, and the cache written at close
  // should hold the same records.
  const QStringList scannedKeys = [&] {
    QStringList keys;
    for (const staticNode* record : app.symbols.records()) keys << record->Key;
    return keys;
  }();
  ASSERT_FALSE(scannedKeys.isEmpty());
  window->runCommand("mnuProjectClose");
  const QString cache = folder.file("work/game.cache");
  SymbolStore written;
  ASSERT_TRUE(symbolcache::read(cache, written));
  EXPECT_EQ(written.count(), scannedKeys.size());

  // Opening the project replaces the store with the cache.
  app.symbols.clear();
  // The stale record shows that opening replaces the store and does not merge into it: it must be
  // gone afterwards.
  app.symbols.add({.Name = "stale", .Key = "stale", .varType = "process"});
  workspace().OpenByExtension(projectPath);
  QStringList loadedKeys;
  for (const staticNode* record : app.symbols.records()) loadedKeys << record->Key;
  EXPECT_EQ(loadedKeys, scannedKeys);

  // A damaged cache (eight lines: no whole record) changes nothing.
  window->runCommand("mnuProjectClose");
  // Eight lines make no whole record, so reading the cache fails and the store keeps the one
  // record added below.
  folder.write("work/game.cache", "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\n");
  app.symbols.clear();
  app.symbols.add({.Name = "kept", .Key = "kept", .varType = "process"});
  workspace().OpenByExtension(projectPath);
  ASSERT_EQ(app.symbols.count(), 1);
  EXPECT_EQ(app.symbols.at(0).Key, "kept");
}

}  // namespace
