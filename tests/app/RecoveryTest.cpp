/*
 * Checks that recovery copies of unsaved source documents follow pending edits in a folder,
 * disappear once the edits are saved or thrown away, and are offered back after a killed session.
 * The fixture builds a DocumentRecovery over the workspace and a temporary recovery folder, and
 * connects the workspace's opened-document signal to watch so each source opened afterwards is
 * tracked. The helpers read the copies only after pending writes finish, poll until some copy ends
 * with a given text, and plant copies through a separate RecoveryStore to stand for the earlier
 * session.
 */
#include <QDir>
#include <QTemporaryDir>

#include "WorkspaceFixture.h"
#include "app/DocumentRecovery.h"
#include "support/WaitUntil.h"

namespace {

class RecoveryTest : public WorkspaceFixture {
 protected:
  void SetUp() override {
    WorkspaceFixture::SetUp();
    recovery_ = std::make_unique<DocumentRecovery>(workspace(), recoveryFolder());
    // Connected here, before any test opens a file, so every document opened in a test is watched.
    QObject::connect(&workspace(), &Workspace::sourceDocumentOpened, recovery_.get(), &DocumentRecovery::watch);
  }
  void TearDown() override {
    WorkspaceFixture::TearDown();
    // Runs the deferred deletions of windows closed by the base teardown while recovery_ still
    // exists.
    deleteClosedWindows();
    recovery_.reset();
  }
  // No event loop runs between steps, so pending deleteLater calls are only carried out when
  // DeferredDelete events are delivered by hand.
  static void deleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  QString recoveryFolder() const { return state_.filePath(QStringLiteral("recovery")); }
  // The copies in the folder: their texts, by file name.
  QMap<QString, QByteArray> copies() {
    // Without this wait, the listing could miss a write still queued for the last edit.
    recovery_->store().waitForWrites();
    QMap<QString, QByteArray> found;
    for (const QString& name : QDir(recoveryFolder()).entryList({QStringLiteral("*.cvrecovery")}, QDir::Files))
      found[name] = readBytes(recoveryFolder() + '/' + name);
    return found;
  }
  bool aCopyHolds(const QByteArray& text) {
    // Copies can trail the edit, so this polls; each round calls copies(), which waits for writes
    // again.
    return waitUntil([&] {
      for (const QByteArray& bytes : copies())
        if (bytes.endsWith("\n\n" + text)) return true;
      return false;
    });
  }
  // Copies left by a session that was killed.
  void leaveCopies(const QList<std::pair<QString, QByteArray>>& documents) {
    // A second store on the same folder plays the killed session; its copies stay behind because
    // nothing removes them.
    RecoveryStore killed(recoveryFolder());
    ASSERT_TRUE(killed.start());
    for (const auto& [path, text] : documents)
      killed.write(killed.newCopyName(), path, path.isEmpty() ? QStringLiteral("Source 7") : QFileInfo(path).fileName(),
                   text);
  }

  QTemporaryDir state_;
  std::unique_ptr<DocumentRecovery> recovery_;
};

TEST_F(RecoveryTest, ACopyFollowsUnsavedEditsAndGoesWhenTheyAreSavedOrThrownAway) {
  const QString path = writeFile("a.prg", "saved\n");
  frmDoc* doc = open(path);
  type(doc, "typed ");
  EXPECT_TRUE(aCopyHolds("typed saved\n"));
  type(doc, "more ");
  EXPECT_TRUE(aCopyHolds("typed more saved\n"));
  // Both edits rewrote one copy rather than adding a second.
  EXPECT_EQ(copies().size(), 1);
  ASSERT_TRUE(doc->SaveDocument(false));
  EXPECT_TRUE(copies().isEmpty());

  // Closed with "No" to saving.
  type(doc, "y");
  EXPECT_TRUE(aCopyHolds("typed more ysaved\n"));
  // The scripted "No" answers the save prompt, so closing drops the edit.
  ui.answerMessage(MsgResult::No);
  ASSERT_TRUE(workspace().closeDocument(doc));
  deleteClosedWindows();
  EXPECT_TRUE(copies().isEmpty());
  // The file still holds the text saved before the last edit.
  EXPECT_EQ(readBytes(path), "typed more saved\n");
}

TEST_F(RecoveryTest, LeftCopiesAreRecoveredAsUnsavedEditsDiscardedOrKeptForLater) {
  const QString kept = writeFile("kept.prg", "on disk\n");
  const QString gone = folder.file("work/gone.prg");
  // Two copies carry paths, one of them to a file that does not exist, and two are untitled.
  leaveCopies({{kept, "recovered\n"}, {gone, "from a deleted file\n"}, {QString(), "thrown away"},
               {QString(), "for later"}});
  enum { kRecover, kDiscard, kLater };
  // Answers are taken one per offered copy, in the order the copies are offered.
  for (int answer : {kRecover, kRecover, kDiscard, kLater}) ui.answerChoice(answer);
  recovery_->offerLeftCopies();

  ASSERT_EQ(ui.shown().size(), 4);
  EXPECT_EQ(ui.shown()[0].choices, QStringList({"Recover", "Discard", "Later"}));
  // The offer text starts with the path, or with the title for an untitled copy, followed by a
  // blank CRLF line.
  EXPECT_TRUE(ui.shown()[0].text.startsWith(kept + "\r\n\r\n"));
  EXPECT_TRUE(ui.shown()[2].text.startsWith("Source 7\r\n\r\n"));
  const QList<frmDoc*> docs = workspace().sourceDocuments();
  ASSERT_EQ(docs.size(), 2);
  EXPECT_EQ(docs[0]->filename(), kept);
  EXPECT_EQ(docs[0]->Cs()->wholeText(), "recovered\n");
  EXPECT_TRUE(docs[0]->IsDirty());
  EXPECT_EQ(readBytes(kept), "on disk\n");
  // A copy whose file is gone opens as a new untitled document titled after that file and marked
  // modified, and the file is not recreated.
  EXPECT_EQ(docs[1]->filename(), QString()) << "the file is gone: a new document";
  EXPECT_EQ(docs[1]->windowTitle(), "gone.prg*");
  EXPECT_EQ(docs[1]->Cs()->wholeText(), "from a deleted file\n");
  EXPECT_FALSE(QFile::exists(gone));

  // The recovered texts are kept by this session now; the discarded copy is
  // gone and the one for later stays.
  const QList<QByteArray> left = copies().values();
  // Three copies: one for each recovered document now held by this session, plus the one left for
  // later.
  EXPECT_EQ(left.size(), 3);
  QStringList endings;
  // Keeps what follows the last blank line; sorting removes the dependence on the order of file
  // names.
  for (const QByteArray& bytes : left) endings << QString::fromUtf8(bytes.mid(bytes.lastIndexOf("\n\n") + 2));
  endings.sort();
  EXPECT_EQ(endings, QStringList({"for later", "from a deleted file\n", "recovered\n"}));
}

}  // namespace
