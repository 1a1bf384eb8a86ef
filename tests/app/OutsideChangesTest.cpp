/*
 * Tests how open documents follow changes that other programs make to their files. Files are
 * replaced by a rename, overwritten in place, or deleted. waitUntil polls until the editor shows
 * the result, and settle drains events when nothing should happen. Unedited documents reload
 * silently. Edited ones get a Reload or Keep my version choice, and saving looks at the disk file
 * first and may ask Overwrite or Cancel. In both choices here, leaving the answer unqueued takes
 * the second option.
 */
#include <QElapsedTimer>

#include "WorkspaceFixture.h"
#include "base/AtomicFile.h"
#include "support/WaitUntil.h"

namespace {

// Another program changes the files of open documents: by writing in place,
// by renaming a new file over it (as most editors do), or by deleting it.
class OutsideChangesTest : public WorkspaceFixture {
 protected:
  // Lets pending reports arrive when nothing is expected to happen.
  static void settle() {
    // Runs for about 400 ms, giving processEvents at most 20 ms per pass, so late reports get
    // handled even though there is no condition to wait on.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 400) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  // Only entries of kind "choice" count, so plain messages shown in between are left out.
  QStringList choicesShown() const {
    QStringList texts;
    for (const auto& shown : ui.shown())
      if (shown.kind == "choice") texts << shown.text;
    return texts;
  }
};

TEST_F(OutsideChangesTest, AnUneditedDocumentReloadsSilentlyWhereTheCaretWas) {
  const QString path = writeFile("a.prg", "one\r\ntwo\r\nthree\r\n");
  frmDoc* doc = open(path);
  doc->Cs()->setSelectionRange({1, 2, 1, 2});
  struct Change { const char* how; QByteArray bytes; };
  // Applied in turn to the same open document. The third one changes the encoding, and the final
  // save must keep it.
  const Change changes[] = {
      {"renamed over", "ONE\r\ntwo\r\nthree\r\nfour\r\n"},
      {"written in place", "uno\r\ndos\r\n"},
      {"renamed over again, now UTF-8", "\xC3\xB1u\r\ndos\r\n"},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.how);
    // Cases named "renamed" move a new file over the path with writeFileAtomically. The others
    // overwrite the same file.
    if (QByteArray(change.how).startsWith("renamed"))
      ASSERT_TRUE(writeFileAtomically(path, change.bytes));
    else
      folder.write("work/a.prg", change.bytes);
    // The expected text is what decodeSource makes of the new bytes, so the check holds for either
    // encoding.
    const QString expected = decodeSource(change.bytes).text;
    EXPECT_TRUE(waitUntil([&] { return doc->Cs()->wholeText() == expected; }));
    EXPECT_FALSE(doc->IsDirty());
    EXPECT_EQ(doc->windowTitle(), "a.prg");
    EXPECT_EQ(doc->Cs()->selectionRange().startLine, 1);
  }
  EXPECT_TRUE(ui.shown().isEmpty());
  type(doc, "x");
  ASSERT_TRUE(doc->SaveDocument(false));
  EXPECT_EQ(readBytes(path), "\xC3\xB1u\r\ndoxs\r\n");  // reloaded as UTF-8, saved as UTF-8
}

TEST_F(OutsideChangesTest, EditsAreNeverReplacedOrOverwrittenUnasked) {
  const QString path = writeFile("a.prg", "theirs 1\n");
  frmDoc* doc = open(path);
  type(doc, "mine ");
  ASSERT_TRUE(writeFileAtomically(path, "theirs 2\n"));
  ASSERT_TRUE(waitUntil([&] { return !choicesShown().isEmpty(); }));  // unanswered: keep my version
  EXPECT_EQ(ui.shown().last().choices, QStringList({"Reload", "Keep my version"}));
  // The text starts with the path, a blank line made of two CRLFs, and then the explanation.
  EXPECT_TRUE(choicesShown()[0].startsWith(path + "\r\n\r\nThis file has been changed by another program"));
  EXPECT_EQ(doc->Cs()->wholeText(), "mine theirs 1\n");
  settle();
  EXPECT_EQ(choicesShown().size(), 1);  // the same outside version is not offered twice

  ui.clear();
  EXPECT_FALSE(doc->SaveDocument(false));  // unanswered: cancel
  EXPECT_EQ(readBytes(path), "theirs 2\n");
  EXPECT_EQ(ui.shown().last().choices, QStringList({"Overwrite", "Cancel"}));
  // Queued before the next save, so that save's Overwrite question gets option 0.
  ui.answerChoice(0);
  EXPECT_TRUE(doc->SaveDocument(false));
  EXPECT_EQ(readBytes(path), "mine theirs 1\n");

  // The new edit makes the next outside change ask again. Option 0 is queued before the write, so
  // Reload is picked and the edits are dropped.
  type(doc, "again ");
  ui.clear();
  ui.answerChoice(0);  // reload
  ASSERT_TRUE(writeFileAtomically(path, "theirs 3\n"));
  EXPECT_TRUE(waitUntil([&] { return doc->Cs()->wholeText() == "theirs 3\n"; }));
  EXPECT_FALSE(doc->IsDirty());
}

// Between the watcher's reports, or where it sees nothing (network folders),
// saving still looks at the file first.
TEST_F(OutsideChangesTest, SavingLooksAtTheFileEvenWhenTheWatcherSawNothing) {
  const QString path = writeFile("a.prg", "old\n");
  frmDoc* doc = open(path);
  type(doc, "mine ");
  folder.write("work/a.prg", "new\n");  // same size, same second
  // The watcher had no time to report, yet the save still finds the changed file, refuses, and
  // leaves the outside content alone.
  EXPECT_FALSE(doc->SaveDocument(false));
  EXPECT_EQ(readBytes(path), "new\n");
  ASSERT_EQ(choicesShown().size(), 1);
}

TEST_F(OutsideChangesTest, OwnSavesAndTouchedFilesAreNoChange) {
  const QString path = writeFile("a.prg", "text\n");
  frmDoc* doc = open(path);
  // Three saves in a row must each be seen as the editor's own write, not as an outside change.
  for (int i = 0; i < 3; ++i) {
    type(doc, "x");
    ASSERT_TRUE(doc->SaveDocument(false));
  }
  type(doc, "unsaved");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  // Only the modification time moves, a minute ahead. The content stays the same, so no reload and
  // no question follow.
  file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
  file.close();
  settle();
  EXPECT_TRUE(ui.shown().isEmpty());
  // Three x's typed at the start, then the unsaved word, ahead of the unchanged file text.
  EXPECT_EQ(doc->Cs()->wholeText(), "xxxunsavedtext\n");
  EXPECT_TRUE(doc->SaveDocument(false));
  EXPECT_TRUE(ui.shown().isEmpty());
}

TEST_F(OutsideChangesTest, ADeletedFileKeepsItsTextAndSavingMakesItAgain) {
  const QString path = writeFile("a.prg", "text\n");
  frmDoc* doc = open(path);
  ASSERT_TRUE(QFile::remove(path));
  // The title gains "(deleted)" while the text stays in the editor.
  EXPECT_TRUE(waitUntil([&] { return doc->windowTitle() == "a.prg (deleted)"; }));
  EXPECT_EQ(doc->Cs()->wholeText(), "text\n");
  type(doc, "x");
  // The * for unsaved edits comes after the deleted note.
  EXPECT_EQ(doc->windowTitle(), "a.prg (deleted)*");
  EXPECT_TRUE(doc->SaveDocument(false));
  EXPECT_EQ(readBytes(path), "xtext\n");
  EXPECT_EQ(doc->windowTitle(), "a.prg");
  // Made again by another program: followed as before.
  ASSERT_TRUE(QFile::remove(path));
  // Waits until the deletion is noticed before the file is made again, so the two events are seen
  // in turn.
  EXPECT_TRUE(waitUntil([&] { return doc->isDeletedOnDisk(); }));
  folder.write("work/a.prg", "back\n");
  EXPECT_TRUE(waitUntil([&] { return doc->Cs()->wholeText() == "back\n"; }));
  EXPECT_EQ(doc->windowTitle(), "a.prg");
  EXPECT_TRUE(ui.shown().isEmpty());
}

}  // namespace
