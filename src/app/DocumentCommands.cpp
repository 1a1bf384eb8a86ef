/*
 * Registers the File, Edit and Project commands, plus Help Index, on the main window's dispatcher
 * as lambdas that hold the window, workspace and context by reference, so those objects must
 * outlive the dispatcher. Most commands look up the active document of the needed kind when they
 * run and do nothing when there is none. Both Open dialogs send FPG collections and fonts to their
 * own windows whatever filter was chosen.
 */
#include "app/DocumentCommands.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include "app/AppContext.h"
#include "app/CommandKeys.h"
#include "app/frmMain.h"
#include "app/Workspace.h"
#include "base/Paths.h"
#include "base/UserInterface.h"
#include "editor/HelpPages.h"
#include "editor/CodeEditor.h"
#include "editor/frmDoc.h"
#include "map/ui/frmFpg.h"

namespace {

// Pairs of a description and its ';'-separated patterns, all joined by '|'.
const char* const kSourceFilter =
    "All Fenix Source Files (*.prg;*.inc;*.h)|*.prg;*.inc;*.h|Fenix Prg Files (*.prg)|*.prg|Include Files "
    "(*.inc)|*.inc|Header Files (*.h)|*.h|All Files (*.*)|*.*";
const char* const kMapFilter =
    "Graphics Files (*.map;*.fpg;*.fnt)|*.MAP;*.FPG;*.FNT|Map Files (*.map)|*.MAP|FPG Collections (*.fpg)|*.FPG|"
    "Fonts (*.fnt)|*.FNT| All Files (*.*)|*.*";
const char* const kOpenProjectFilter = "Corvane Project Files (*.cvp)|*.CVP|All Files (*.*)|*.*";
const char* const kNewProjectFilter = "Corvane project files (*.cvp)|*.cvp|All Files (*.*)|*.*";

// FPG collections and fonts open in their own windows from either Open
// dialog; anything else is what the dialog opens.
bool isCollectionOrFont(const QString& path) {
  // Lower-cased first, so "GAME.FPG" counts as a collection.
  const QString extension = paths::extension(path).toLower();
  return extension == QLatin1String("fpg") || extension == QLatin1String("fnt");
}

QStringList chooseFiles(UserInterface& ui, const char* filter, bool several) {
  FileDialogRequest request;
  request.filter = QString::fromLatin1(filter);
  request.multiSelect = several;
  return ui.chooseOpenFiles(request);
}

// Runs `action` on the editor of the active source document, if there is one.
template <typename Action>
void onActiveEditor(Workspace& workspace, Action action) {
  if (frmDoc* doc = workspace.activeSource()) action(*doc->Cs());
}

void addEditorCommand(frmMain& window, Workspace& workspace, const char* key, int code, std::optional<int> data = {}) {
  // code and data are copied into the lambda, and the active editor is looked up each time the
  // command runs.
  window.commands().add(QString::fromLatin1(key),
                        [&workspace, code, data] { onActiveEditor(workspace, [&](CodeEditor& cs) { cs.ExecuteCmd(code, data); }); });
}

// The system's short date, "/", and its time with seconds (the long time
// format without the time zone).
QString dateTimeText() {
  const QLocale locale = QLocale::system();
  QString timeFormat = locale.timeFormat(QLocale::LongFormat);
  // Removes a trailing run of 't' letters and the spaces around it, so "HH:mm:ss t" becomes
  // "HH:mm:ss".
  timeFormat.remove(QRegularExpression(QStringLiteral("\\s*t+\\s*$")));
  return locale.toString(QDate::currentDate(), QLocale::ShortFormat) + '/' +
         locale.toString(QTime::currentTime(), timeFormat);
}

void insertDateTime(Workspace& workspace) {
  frmDoc* doc = workspace.activeSource();
  if (!doc) return;
  // When the document holds a stored range, it is selected first so the inserted text replaces it;
  // otherwise the current selection is replaced.
  if (doc->rangoActual()) doc->Cs()->setSelectionRange(*doc->rangoActual(), false);
  doc->Cs()->replaceSelection(dateTimeText());
}

void newProject(frmMain& window, Workspace& workspace, AppContext& app) {
  FileDialogRequest request;
  request.filter = QString::fromLatin1(kNewProjectFilter);
  request.defaultExtension = QStringLiteral("cvp");
  request.confirmOverwrite = true;
  const QString path = app.ui.chooseSaveFile(request);
  // An empty path ends the command with no project opened.
  if (path.isEmpty()) return;
  workspace.OpenProject(path, true);
  window.openProjectProperties(true);
}

void registerFileCommands(frmMain& window, Workspace& workspace, AppContext& app) {
  CommandDispatcher& c = window.commands();
  c.add(cmd::mnuFileNewProject, [&] { newProject(window, workspace, app); });
  c.add(cmd::mnuFileNewSource, [&] {
    QString path;
    workspace.OpenSource(path, false);
  });
  c.add(cmd::mnuFileNewMap, [&] { workspace.OpenMap(QString()); });
  c.add(cmd::mnuFileOpenProject, [&] {
    const QStringList files = chooseFiles(app.ui, kOpenProjectFilter, false);
    // Only the first file is used, since the dialog allows one.
    if (!files.isEmpty()) workspace.OpenProject(files.front(), false);
  });
  c.add(cmd::mnuFileOpenSource, [&] {
    for (QString file : chooseFiles(app.ui, kSourceFilter, true)) {
      if (isCollectionOrFont(file))
        workspace.OpenByExtension(file);
      else
        workspace.OpenSource(file, false);
    }
  });
  c.add(cmd::mnuFileOpenMap, [&] {
    for (const QString& file : chooseFiles(app.ui, kMapFilter, true)) {
      if (isCollectionOrFont(file))
        workspace.OpenByExtension(file);
      else
        workspace.OpenMap(file);
    }
  });
  c.add(cmd::mnuFileClose, [&] { window.closeTab(); });
  c.add(cmd::mnuFileCloseAll, [&] {
    // A document the user keeps open (Cancel) ends the command.
    for (DocumentWindow* doc : workspace.documents())
      if (!workspace.closeDocument(doc)) return;
  });
  c.add(cmd::mnuFileSave, [&] {
    // Save and Save As act only on source documents; with any other document active they do
    // nothing.
    if (frmDoc* doc = workspace.activeSource()) doc->SaveDocument(false);
  });
  c.add(cmd::mnuFileSaveAs, [&] {
    if (frmDoc* doc = workspace.activeSource()) doc->SaveDocument(true);
  });
  c.add(cmd::mnuFileSaveAll, [&] {
    // Clean sources are skipped, and only documents from sourceDocuments are visited.
    for (frmDoc* doc : workspace.sourceDocuments())
      if (doc->IsDirty()) doc->SaveDocument(false);
  });
}

void registerEditCommands(frmMain& window, Workspace& workspace) {
  CommandDispatcher& c = window.commands();
  c.add(cmd::mnuEditUndo, [&] { onActiveEditor(workspace, [](CodeEditor& cs) { cs.Undo(); }); });
  c.add(cmd::mnuEditRedo, [&] { onActiveEditor(workspace, [](CodeEditor& cs) { cs.Redo(); }); });
  c.add(cmd::mnuEditCut, [&] { onActiveEditor(workspace, [](CodeEditor& cs) { if (cs.CanCut()) cs.Cut(); }); });
  c.add(cmd::mnuEditCopy, [&] {
    // Copy serves both kinds: an active FPG collection copies its selected code, and an active
    // source editor copies its selection when it can.
    if (auto* collection = qobject_cast<frmFpg*>(workspace.activeDocument())) collection->copySelectedCode();
    onActiveEditor(workspace, [](CodeEditor& cs) { if (cs.CanCopy()) cs.Copy(); });
  });
  c.add(cmd::mnuEditPaste, [&] { onActiveEditor(workspace, [](CodeEditor& cs) { if (cs.CanPaste()) cs.Paste(); }); });
  addEditorCommand(window, workspace, cmd::mnuEditSelectAll, CodeEditor::SelectAll);
  addEditorCommand(window, workspace, cmd::mnuEditSearch, CodeEditor::Find);
  addEditorCommand(window, workspace, cmd::mnuEditSearchNext, CodeEditor::FindNext);
  addEditorCommand(window, workspace, cmd::mnuEditReplace, CodeEditor::Replace);
  // -1 is passed as data; the other editor commands pass none.
  addEditorCommand(window, workspace, cmd::mnuEditGotoLine, CodeEditor::GoToLine, -1);
  addEditorCommand(window, workspace, cmd::mnuEditGotoIdent, CodeEditor::GoToIndentation);
  addEditorCommand(window, workspace, cmd::mnuBookmarkToggle, CodeEditor::BookmarkToggle);
  addEditorCommand(window, workspace, cmd::mnuBookmarkNext, CodeEditor::BookmarkNext);
  addEditorCommand(window, workspace, cmd::mnuBookmarckPrev, CodeEditor::BookmarkPrevious);
  addEditorCommand(window, workspace, cmd::mnuBookmarkDel, CodeEditor::BookmarkClearAll);
  c.add(cmd::mnuEditDateTime, [&] { insertDateTime(workspace); });
}

void removeActiveFileFromProject(Workspace& workspace, AppContext& app) {
  DocumentWindow* doc = workspace.activeDocument();
  // A document with an empty file name is ignored.
  if (!doc || doc->filename().isEmpty()) return;
  const MsgResult answer =
      app.ui.message(QStringLiteral("Are you sure to remove '") + doc->filename() + QStringLiteral("' from the project"),
                     MsgIcon::None, MsgButtons::YesNo);
  // The project is checked only after the answer, so the question is asked even with no project
  // open; No, or no project, leaves the file in place.
  if (answer != MsgResult::Yes || !app.project.CurrentProject()) return;
  app.project.CurrentProject()->RemoveFile(doc->filename());
}

void registerProjectCommands(frmMain& window, Workspace& workspace, AppContext& app) {
  CommandDispatcher& c = window.commands();
  c.add(cmd::mnuProjectMarkMain, [&] { workspace.markMainSource(); });
  c.add(cmd::mnuProjectClose, [&] {
    if (app.project.CurrentProject()) workspace.CloseProject();
  });
  c.add(cmd::mnuProjectRemoveFrom, [&] { removeActiveFileFromProject(workspace, app); });
  c.add(cmd::mnuProjectTracker, [&] { window.showPanel(QStringLiteral("fTodoList")); });
  c.add(cmd::mnuHelpIndex, [&] {
    workspace.OpenHelpPage(helpIndexPage(), QString(), QString());
  });
}

}  // namespace

// Call once per window: add uses QHash::insert, so a second call replaces each command rather than
// adding duplicates.
void registerDocumentCommands(frmMain& window, Workspace& workspace, AppContext& app) {
  registerFileCommands(window, workspace, app);
  registerEditCommands(window, workspace);
  registerProjectCommands(window, workspace, app);
}
