/*
 * Tests how source documents open, save, close and report problems, driven through the main
 * window's commands (DocumentsTest) or through the workspace alone (WorkspaceDocumentsTest). Each
 * test writes files into a temporary folder, runs a command or workspace call, and then checks
 * captions, document counts, file bytes and what the scripted user was shown. Answers to dialogs
 * (answerMessage, answerSaveFile, answerChoice) are queued before the command that raises the
 * dialog. ui.clear() between cases keeps earlier prompts out of later checks.
 */
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QTextBrowser>
#include <QUrl>

#include "app/DocumentTabMenu.h"
#include "app/MainMenu.h"
#include "IdeFixture.h"
#include "info/frmWebBrowser.h"
#include "language/cReadFile.h"

namespace {

// Commands of the main window on documents.
using DocumentsTest = IdeFixture;
// The documents themselves: the workspace alone.
using WorkspaceDocumentsTest = WorkspaceFixture;

// a.prg is already open, so the new untitled source is numbered 2, not 1. Typing adds the trailing
// asterisk, and the new source still has no filename.
TEST_F(DocumentsTest, UntitledCounterCountsNamedDocumentsToo) {
  open(writeFile("a.prg", "PROGRAM a;\n"));
  window->runCommand("mnuFileNewSource");
  EXPECT_EQ(captions(), QStringList({"a.prg", "Source 2"}));
  type(workspace().activeSource(), "x");
  EXPECT_EQ(captions().last(), "Source 2*");
  EXPECT_EQ(workspace().activeSource()->filename(), "");
}

TEST_F(WorkspaceDocumentsTest, AnOpenFileIsBroughtToTheFrontNotOpenedTwice) {
  const QString path = writeFile("a.prg", "x");
  frmDoc* first = open(path);
  open(writeFile("b.prg", "y"));
  // The same file reached through a "./" segment has to resolve to the document already open, not
  // to a second tab.
  QString other = folder.file("work/./a.prg");
  EXPECT_EQ(workspace().OpenSource(other, false), first);
  EXPECT_EQ(workspace().activeSource(), first);
  EXPECT_EQ(workspace().documents().size(), 2);
  // A path that differs only in letter case is not matched to the open document.
  QString differentCase = folder.file("work/A.prg");
  EXPECT_EQ(workspace().FindOpenDocument(differentCase), nullptr);
}

// Each case checks at most one message and the running total of documents. A file with no
// extension, an empty name and a missing file add nothing; the upper-case .PRG, the .txt and the
// .inc each add one, giving 1, 2, 3.
TEST_F(WorkspaceDocumentsTest, OpenByExtensionChoosesByKindAndReportsTheRest) {
  writeFile("readme", "r");
  struct Case { QString path; QString message; int documents; };
  const Case cases[] = {
      {folder.file("work/readme"), "File format not recognized!", 0},
      {"", "Filename not defined", 0},
      {folder.file("work/missing.prg"), "El archivo no existe", 0},
      {writeFile("x.PRG", "p"), "", 1},
      {writeFile("notes.txt", "t"), "", 2},
      {writeFile("defs.inc", "i"), "", 3},
  };
  for (const Case& c : cases) {
    ui.clear();
    workspace().OpenByExtension(c.path);
    // The path is streamed into the failure output so that a failing case can be told apart from
    // the others.
    EXPECT_EQ(ui.messages(), c.message.isEmpty() ? QStringList() : QStringList(c.message)) << c.path.toStdString();
    EXPECT_EQ(workspace().documents().size(), c.documents) << c.path.toStdString();
  }
}

TEST_F(DocumentsTest, SaveWritesInPlaceAndSaveAsRenames) {
  const QString path = writeFile("a.prg", "PROGRAM a;\r\n");
  frmDoc* doc = open(path);
  // The typed text lands before the original line, so the caret starts at the beginning of the
  // file. The CRLF endings come through the save unchanged.
  type(doc, "// x\r\n");
  window->runCommand("mnuFileSave");
  EXPECT_EQ(readBytes(path), "// x\r\nPROGRAM a;\r\n");
  EXPECT_EQ(doc->windowTitle(), "a.prg");
  const QString other = folder.file("work/b.prg");
  // The save-as answer is queued first. The document then takes the new name and title, and the
  // last dialog carries the pipe-separated filter with prg as the default extension.
  ui.answerSaveFile(other);
  window->runCommand("mnuFileSaveAs");
  EXPECT_EQ(doc->filename(), other);
  EXPECT_EQ(doc->windowTitle(), "b.prg");
  EXPECT_EQ(ui.shown().last().request.filter,
            "PRG Fenix project files (*.prg)|*.prg|Include Files (*.inc)|*.inc|Header Files (*.h)|*.h|All Files (*.*)|*.*");
  EXPECT_EQ(ui.shown().last().request.defaultExtension, "prg");
}

TEST_F(WorkspaceDocumentsTest, ReadOnlyFilesGoThroughSaveAs) {
  const QString path = writeFile("ro.prg", "old");
  // Removing write permission makes a plain save go through the read-only path.
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser);
  frmDoc* doc = open(path);
  type(doc, "new ");
  // No save-file answer is queued, so the save dialog that follows the warning gives nothing back
  // and SaveDocument returns false.
  EXPECT_FALSE(doc->SaveDocument(false));  // the save dialog is cancelled
  // Exactly two prompts are expected: the read-only warning with its Warning icon, then the save
  // dialog.
  ASSERT_EQ(ui.shown().size(), 2);
  EXPECT_EQ(ui.shown()[0].text, path + "\r\n\r\nThis file is read-only. You must save to a different filename");
  EXPECT_EQ(ui.shown()[0].icon, MsgIcon::Warning);
  EXPECT_EQ(ui.shown()[1].kind, "save");
  EXPECT_EQ(readBytes(path), "old");
  EXPECT_TRUE(doc->IsDirty());
}

TEST_F(DocumentsTest, ClosingAModifiedDocumentAsksAndKeepsItWhenNotSaved) {
  // Cancel keeps the document open and No discards it. Yes with a cancelled save dialog keeps it,
  // and Yes with a filename saves it and closes it.
  struct Case { MsgResult answer; QString saveName; bool staysOpen; };
  const Case cases[] = {
      {MsgResult::Cancel, "", true},
      {MsgResult::No, "", false},
      {MsgResult::Yes, "", true},  // the save dialog was cancelled: the text stays
      {MsgResult::Yes, "saved.prg", false},
  };
  for (const Case& c : cases) {
    window->runCommand("mnuFileNewSource");
    frmDoc* doc = workspace().activeSource();
    type(doc, "text");
    ui.clear();
    ui.answerMessage(c.answer);
    // An empty save answer makes the save fail, which is what the third case relies on to keep the
    // document open.
    if (c.answer == MsgResult::Yes) ui.answerSaveFile(c.saveName.isEmpty() ? QString() : folder.file(c.saveName));
    window->runCommand("mnuFileClose");
    // Pending events are processed so that any close has taken effect before the document list is
    // checked.
    QCoreApplication::processEvents();
    ASSERT_FALSE(ui.shown().isEmpty());
    // An untitled document appears with an empty name after "Document: ".
    EXPECT_EQ(ui.shown()[0].text, "Document: \nDo you wish to save?");
    EXPECT_EQ(ui.shown()[0].title, "Save");
    EXPECT_EQ(ui.shown()[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(workspace().sourceDocuments().contains(doc), c.staysOpen);
    if (c.staysOpen) {
      // A document that stayed open is marked clean before it is closed, so that closing it raises
      // no prompt of its own before the next case.
      doc->setIsDirty(false);
      workspace().closeDocument(doc);
    }
  }
  // Only the last case gives a filename, so saved.prg holds the text typed in that case.
  EXPECT_EQ(readBytes(folder.file("saved.prg")), "text");
}

TEST_F(DocumentsTest, MarkingTheMainSourceMovesTheMarkAndTheTabMenuFollows) {
  // A project with a filename is set up so that the main-source mark is recorded in it as a file
  // name.
  app.project.setProject(std::make_unique<cProject>(ui));
  app.project.CurrentProject()->setFilename(folder.file("work/game.cvp"));
  frmDoc* a = open(writeFile("a.prg", "a"));
  window->runCommand("mnuProjectMarkMain");
  frmDoc* b = open(writeFile("b.prg", "b"));
  // With b active and a marked, the tab menu's first item is "Always run this project"; running
  // markasmain moves the "> " prefix from a to b.
  EXPECT_EQ(documentTabMenuItems(workspace()).first().second, "Always run this project");
  runDocumentTabMenuItem(workspace(), "markasmain");
  EXPECT_EQ(a->windowTitle(), "a.prg");
  EXPECT_EQ(b->windowTitle(), "> b.prg");
  EXPECT_EQ(app.project.CurrentProject()->mainSource(), "b.prg");
  // Once the active document is the main source, the first item switches to "Run active project".
  // RUNACTIVE clears the mark from the title, from the project and from app.mainSource.
  EXPECT_EQ(documentTabMenuItems(workspace()).first().second, "Run active project");
  runDocumentTabMenuItem(workspace(), "RUNACTIVE");
  EXPECT_EQ(b->windowTitle(), "b.prg");
  EXPECT_EQ(app.project.CurrentProject()->mainSource(), "");
  EXPECT_EQ(app.mainSource, nullptr);
}

TEST_F(DocumentsTest, ClosingTheMainSourceClearsTheMark) {
  open(writeFile("a.prg", "a"));
  window->runCommand("mnuProjectMarkMain");
  EXPECT_EQ(captions(), QStringList({"> a.prg"}));
  // The document is closed through the tab menu's cerrar item. app.mainSource must end up null
  // rather than pointing at the closed document.
  runDocumentTabMenuItem(workspace(), "cerrar");
  QCoreApplication::processEvents();
  EXPECT_TRUE(workspace().documents().isEmpty());
  EXPECT_EQ(app.mainSource, nullptr);
}

TEST_F(DocumentsTest, EditAndFileCommandsWithoutASourceDocumentDoNothing) {
  // Every command runs with no document open. None of them may show a prompt or create a document.
  for (const char* key : {"mnuFileSave", "mnuFileSaveAs", "mnuEditUndo", "mnuEditCut", "mnuEditPaste",
                          "mnuEditSelectAll", "mnuEditSearch", "mnuEditGotoLine", "mnuBookmarkToggle",
                          "mnuEditDateTime", "mnuProjectMarkMain", "mnuFileClose"})
    window->runCommand(key);
  EXPECT_TRUE(ui.shown().isEmpty());
  EXPECT_TRUE(workspace().documents().isEmpty());
}

TEST_F(DocumentsTest, EditCommandsReachTheActiveEditor) {
  frmDoc* doc = open(writeFile("a.prg", "one\ntwo\nthree\n"));
  window->runCommand("mnuEditSelectAll");
  EXPECT_EQ(doc->Cs()->selectedText(), "one\ntwo\nthree\n");
  doc->Cs()->setSelectionRange({1, 0, 1, 0});
  window->runCommand("mnuBookmarkToggle");
  EXPECT_TRUE(doc->Cs()->hasBookmark(1));
  window->runCommand("mnuBookmarkDel");
  EXPECT_FALSE(doc->Cs()->hasBookmark(1));
  // The date is inserted at the caret, in front of "two", and undo removes it again.
  window->runCommand("mnuEditDateTime");
  EXPECT_TRUE(doc->Cs()->lineText(1).endsWith("two"));
  EXPECT_TRUE(doc->Cs()->lineText(1).contains('/'));
  window->runCommand("mnuEditUndo");
  EXPECT_EQ(doc->Cs()->lineText(1), "two");
}

TEST_F(WorkspaceDocumentsTest, DroppedFilesOpenByKindInOrder) {
  const QString a = writeFile("a.prg", "a");
  const QString b = writeFile("b.txt", "b");
  // The order of the list decides the order of the tabs, b.txt before a.prg. The unknown .bin adds
  // one message without stopping the other files.
  workspace().openDroppedFiles(
      {QUrl::fromLocalFile(b), QUrl::fromLocalFile(a), QUrl::fromLocalFile(folder.file("work/x.bin"))});
  EXPECT_EQ(captions(), QStringList({"b.txt", "a.prg"}));
  EXPECT_EQ(ui.messages(), QStringList({"File format not recognized!"}));
}

TEST_F(DocumentsTest, AnEditorsContextMenuIsTheMainWindowsEditMenu) {
  frmDoc* doc = open(writeFile("a.prg", "a"));
  // The edit menu is looked up in the main menu so that the popup can be checked to be that same
  // QMenu object.
  QMenu* edit = window->menu().submenu("mnuEdit");
  ASSERT_FALSE(edit->isVisible());
  const QPoint at = doc->Cs()->mapToGlobal(QPoint(20, 20));
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20), at);
  // The event goes to the viewport, which is the widget that receives mouse context events in a
  // scroll area. The menu is hidden afterwards so that it does not stay open.
  QCoreApplication::sendEvent(doc->Cs()->viewport(), &event);
  EXPECT_TRUE(edit->isVisible());
  edit->hide();
}

// The command names the pages in lower case; the program folder ships them
// under Help/, found without regard to case.
TEST_F(DocumentsTest, HelpIndexOpensTheShippedIndexInABrowserTab) {
  // The shipped help folder is copied into the program folder; the index is found under Help/
  // whatever the letter case.
  folder.copyShipped({"Help/fenix"});
  window->runCommand("mnuHelpIndex");
  ASSERT_EQ(workspace().documents().size(), 1);
  auto* browser = qobject_cast<frmWebBrowser*>(workspace().activeDocument());
  ASSERT_NE(browser, nullptr);
  EXPECT_EQ(browser->windowTitle(), "FENIX HELP");
  // URL() gives the local path of the index page that was loaded, not a URL with a scheme.
  EXPECT_EQ(browser->URL(), folder.file("Help/fenix/func.php-frame=top.htm"));
  EXPECT_TRUE(browser->browser()->toPlainText().contains("Ayuda de Fenix: funciones"));
}

}  // namespace

namespace {

TEST_F(DocumentsTest, TheCommandLineFileOpensAfterSetUpAndIsTheActiveDocument) {
  const QString path = writeFile("start.prg", "PROGRAM start;\n");
  // A file passed to load() becomes the active source once the window is shown.
  frmMain started(app);
  started.load(path);
  started.show();
  ASSERT_NE(started.workspace().activeSource(), nullptr);
  EXPECT_EQ(started.workspace().activeSource()->filename(), path);
  frmMain missing(app);
  ui.clear();
  // A missing command-line file reports "Filename not defined" and opens nothing.
  missing.load(folder.file("work/nothing.prg"));
  EXPECT_EQ(ui.messages(), QStringList({"Filename not defined"}));
  // The local window is marked as shutting down before it is destroyed, as TearDown does for the
  // fixture's window.
  started.workspace().setShuttingDown(true);
}

}  // namespace

namespace {

TEST_F(WorkspaceDocumentsTest, TheLineReaderSeesTheUnsavedTextOfOpenDocuments) {
  const QString path = writeFile("a.prg", "on disk\n");
  frmDoc* doc = open(path);
  doc->Cs()->selectAll();
  doc->Cs()->replaceSelection("edited\nsecond");
  // A cReadFile built on the workspace reads the editor's unsaved text line by line instead of the
  // bytes on disk.
  cReadFile reader(&workspace());
  reader.setFilename(path);
  EXPECT_EQ(reader.getLine(), "edited");
  EXPECT_EQ(reader.getLine(), "second");
}

TEST_F(WorkspaceDocumentsTest, AFileThatCannotBeReadOpensNothing) {
  // A directory named like a source file exists but cannot be read as a file.
  QDir().mkpath(folder.file("work/folder.prg"));
  QString path = folder.file("work/folder.prg");
  EXPECT_EQ(workspace().OpenSource(path, false), nullptr);
  EXPECT_TRUE(workspace().documents().isEmpty());
  // One Error message starting with "path: " is expected, and no document opens.
  ASSERT_EQ(ui.shown().size(), 1);
  EXPECT_EQ(ui.shown()[0].title, "Error");
  EXPECT_TRUE(ui.shown()[0].text.startsWith(path + ": "));
}

TEST_F(WorkspaceDocumentsTest, FilesDroppedOnAnEditorOpenInsteadOfBeingPasted) {
  frmDoc* doc = open(writeFile("a.prg", "text"));
  const QString b = writeFile("b.prg", "b");
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(b)});
  data.setText(b);
  // Mime data with URLs counts as dropped files even though it also carries text; the files open
  // and the editor's text stays as it was.
  EXPECT_TRUE(doc->Cs()->takeDroppedFiles(&data));
  EXPECT_EQ(doc->Cs()->wholeText(), "text");
  QMimeData plainText;
  plainText.setText("words");
  // Plain text alone is not taken, so takeDroppedFiles returns false.
  EXPECT_FALSE(doc->Cs()->takeDroppedFiles(&plainText));
  EXPECT_EQ(captions(), QStringList({"a.prg", "b.prg"}));
}

TEST_F(DocumentsTest, TheHelpBrowserRemembersWhereALinkLed) {
  folder.copyShipped({"Help/fenix"});
  window->runCommand("mnuHelpIndex");
  auto* browser = qobject_cast<frmWebBrowser*>(workspace().activeDocument());
  ASSERT_NE(browser, nullptr);
  const QString page = folder.file("Help/fenix/func.php-func=RAND.htm");
  // Following a link inside the browser updates URL() to the new page.
  browser->browser()->setSource(QUrl::fromLocalFile(page));
  EXPECT_EQ(browser->URL(), page);
  // Setting an empty URL afterwards keeps the page that was reached last.
  browser->setURL(QString());
  EXPECT_EQ(browser->URL(), page);
}

}  // namespace

namespace {

// A folder that vanished stands for any folder that cannot be written.
TEST_F(WorkspaceDocumentsTest, AFailedSaveSaysWhyAndKeepsTheText) {
  const QString path = writeFile("gone/a.prg", "a");
  frmDoc* doc = open(path);
  type(doc, "more ");
  // The folder is removed after the file has been opened and edited, so both saves below aim at a
  // folder that does not exist.
  QDir(folder.file("work/gone")).removeRecursively();
  const QString elsewhere = folder.file("work/nowhere/b.prg");
  for (const bool saveAs : {false, true}) {
    SCOPED_TRACE(saveAs);
    ui.clear();
    // Save-as is given another missing folder, so it fails in the same way as the plain save.
    if (saveAs) ui.answerSaveFile(elsewhere);
    EXPECT_FALSE(doc->SaveDocument(saveAs));
    const QString target = saveAs ? elsewhere : path;
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].startsWith(target + "\r\n\r\nThe file could not be saved: "));
    // The message has to go on past the fixed text, so a reason follows the colon.
    EXPECT_GT(ui.messages()[0].size(), (target + "\r\n\r\nThe file could not be saved: ").size());
    EXPECT_EQ(ui.shown().last().icon, MsgIcon::Critical);
    // A failed save-as keeps the old filename, the dirty flag and the edited text.
    EXPECT_EQ(doc->filename(), path);
    EXPECT_TRUE(doc->IsDirty());
    EXPECT_EQ(doc->Cs()->wholeText(), "more a");
  }
}

// "caf\xE9" is Windows-1252; the arrow has no place in it.
TEST_F(WorkspaceDocumentsTest, AWindows1252FileKeepsItsEncodingUnlessTheUserChooses) {
  const QString arrow = QString::fromUtf8("→");
  struct Case { const char* name; std::optional<int> answer; QByteArray bytes; QString text; };
  const Case cases[] = {
      {"unanswered is cancelled", std::nullopt, "caf\xE9\r\n", arrow + QString::fromUtf8("café\r\n")},
      {"save as UTF-8", 0, "\xE2\x86\x92" "caf\xC3\xA9\r\n", arrow + QString::fromUtf8("café\r\n")},
      {"replace with ?", 1, "?caf\xE9\r\n", QString::fromUtf8("?café\r\n")},
      {"cancel", 2, "caf\xE9\r\n", arrow + QString::fromUtf8("café\r\n")},
  };
  // Each case writes its own file, types the arrow at the start and saves. A single choice dialog
  // offers three answers.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = writeFile(QString("%1.prg").arg(c.name), "caf\xE9\r\n");
    frmDoc* doc = open(path);
    type(doc, arrow);
    ui.clear();
    // With no queued answer the dialog returns nothing, and the first case expects the same result
    // as Cancel.
    if (c.answer) ui.answerChoice(*c.answer);
    // Comparing the optional with 0 or 1 is false when it is empty, so only answers 0 and 1 expect
    // a successful save. Answer 1 also changes the editor text, not only the bytes written.
    EXPECT_EQ(doc->SaveDocument(false), c.answer == 0 || c.answer == 1);
    EXPECT_EQ(readBytes(path), c.bytes);
    EXPECT_EQ(doc->Cs()->wholeText(), c.text);
    ASSERT_EQ(ui.shown().size(), 1);
    EXPECT_EQ(ui.shown()[0].kind, "choice");
    // The dialog names the first character that cannot be stored and its line, counted from 1.
    EXPECT_EQ(ui.shown()[0].text, QString(c.name) + ".prg\r\n\r\nSome characters, such as \"" + arrow +
                                      "\" on line 1, cannot be stored in this file's encoding, Windows-1252, which "
                                      "the Fenix compiler reads.\r\n\r\nSave the file as UTF-8, or replace those "
                                      "characters with \"?\"?");
    EXPECT_EQ(ui.shown()[0].choices, QStringList({"Save as UTF-8", "Replace with ?", "Cancel"}));
  }
}

TEST_F(DocumentsTest, NewDocumentsAreWindows1252AndStorableTextIsNotQuestioned) {
  window->runCommand("mnuFileNewSource");
  frmDoc* doc = workspace().activeSource();
  type(doc, QString::fromUtf8("x = \"ñú€\";\r\ny = \"日本\";"));
  const QString path = folder.file("work/new.prg");
  // The work folder is created here because this test has not written any file into it yet.
  QDir().mkpath(folder.file("work"));
  ui.answerSaveFile(path);
  // Answer 1 replaces the characters that cannot be stored. The characters that can be stored are
  // written as one byte each, and each of the two that cannot becomes one "?".
  ui.answerChoice(1);
  EXPECT_TRUE(doc->SaveDocument(false));
  EXPECT_EQ(readBytes(path), "x = \"\xF1\xFA\x80\";\r\ny = \"??\";");
  // The message names only the first such character, found on the second line.
  EXPECT_TRUE(ui.shown().last().text.contains(QString::fromUtf8("\"日\" on line 2")));
  ui.clear();
  type(doc, QString::fromUtf8("é"));
  // The new text can be stored in full, so the second save shows no dialog.
  EXPECT_TRUE(doc->SaveDocument(false));
  EXPECT_TRUE(ui.shown().isEmpty());
  EXPECT_EQ(readBytes(path), "x = \"\xF1\xFA\x80\";\r\ny = \"??\";\xE9");  // the caret stayed at the end
}

}  // namespace
