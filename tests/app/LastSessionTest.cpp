/*
 * Tests that a new start reopens the last session: documents come back in order with their caret
 * place, vanished files are summed up in one status bar note, a project returns with its
 * documents, and nothing returns when the preference is off. Each restart goes through
 * exitAndStartAgain, which closes the window and reruns the fixture.
 */
#include <QFile>

#include "IdeFixture.h"
#include "app/MainStatusBar.h"

namespace {

class LastSessionTest : public IdeFixture {
 protected:
  // A clean exit, then a start without a file to open.
  void exitAndStartAgain() {
    // The close must succeed before TearDown, so whatever the next window shows comes from the
    // last session.
    ASSERT_TRUE(window->close());
    TearDown();
    SetUp();
  }
  QStringList openFiles() {
    QStringList files;
    for (frmDoc* doc : workspace().sourceDocuments()) files << doc->filename();
    return files;
  }
  static QByteArray lines(int count) {
    QByteArray text;
    for (int i = 1; i <= count; ++i) text += "// line " + QByteArray::number(i) + "\n";
    return text;
  }
};

TEST_F(LastSessionTest, TheDocumentsComeBackWhereTheCaretWasAndGoneFilesAreOneNote) {
  const QString a = writeFile("a.prg", lines(300));
  const QString b = writeFile("b.prg", lines(3));
  const QString c = writeFile("c.prg", lines(3));
  open(a)->Cs()->restoreViewPlace({200, 240, 4});
  open(b);
  open(c);
  workspace().OpenSource(QString(), false);  // untitled: nothing to reopen
  exitAndStartAgain();
  EXPECT_EQ(openFiles(), QStringList({a, b, c}));
  const CodeEditor::ViewPlace place = workspace().sourceDocuments().first()->Cs()->viewPlace();
  EXPECT_EQ(place.caretLine, 240);
  EXPECT_EQ(place.caretIndex, 4);

  exitAndStartAgain();
  // Both files go after a start that still saw them, so the next start finds two missing.
  QFile::remove(b);
  QFile::remove(c);
  exitAndStartAgain();
  EXPECT_EQ(openFiles(), QStringList({a}));
  // Missing files raise no message box, only the status bar note.
  EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join('\n').toStdString();
  EXPECT_EQ(window->statusPanels().panelText(1), "2 file(s) of the last session no longer exist and were not opened.");
}

TEST_F(LastSessionTest, AProjectComesBackThroughItsOwnOpeningWithItsDocuments) {
  const QString path = folder.file("work/game.cvp");
  QDir().mkpath(folder.file("work"));
  ui.answerSaveFile(path);
  window->runCommand("mnuFileNewProject");
  const QString main = writeFile("main.prg", "program p;\n");
  ASSERT_TRUE(app.project.CurrentProject()->AddFile(main, false));
  open(main);
  exitAndStartAgain();
  ASSERT_NE(app.project.CurrentProject(), nullptr);
  EXPECT_EQ(app.project.CurrentProject()->filename(), path);
  EXPECT_EQ(openFiles(), QStringList({main}));
}

TEST_F(LastSessionTest, NothingComesBackWhenThePreferenceIsOff) {
  open(writeFile("a.prg", "x"));
  ASSERT_TRUE(window->close());
  TearDown();
  // Set between TearDown and SetUp so the new window reads it as it starts.
  app.settings.reopenLastSession = false;
  SetUp();
  EXPECT_TRUE(openFiles().isEmpty());
}

}  // namespace
