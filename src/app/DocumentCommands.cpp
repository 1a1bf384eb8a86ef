#include "app/DocumentCommands.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include "app/AppContext.h"
#include "app/MainWindow.h"
#include "app/Workspace.h"
#include "base/ProgramFolder.h"
#include "base/UserInterface.h"
#include "editor/CodeEditor.h"
#include "editor/frmDoc.h"

namespace {

const char* const kSourceFilter =
    "All Fenix Source Files (*.prg;*.inc;*.h)|*.prg;*.inc;*.h|Fenix Prg Files (*.prg)|*.prg|Include Files "
    "(*.inc)|*.inc|Header Files (*.h)|*.h|All Files (*.*)|*.*";
const char* const kMapFilter = "Map Files (*.map)|*.MAP| All Files (*.*)|*.*";
const char* const kOpenProjectFilter = "Corvane Project Files (*.cvp)|*.CVP|All Files (*.*)|*.*";
const char* const kNewProjectFilter = "Corvane project files (*.cvp)|*.cvp|All Files (*.*)|*.*";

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
  window.commands().add(QString::fromLatin1(key),
                        [&workspace, code, data] { onActiveEditor(workspace, [&](CodeEditor& cs) { cs.ExecuteCmd(code, data); }); });
}

// The system's short date, "/", and its time with seconds (the long time
// format without the time zone).
QString dateTimeText() {
  const QLocale locale = QLocale::system();
  QString timeFormat = locale.timeFormat(QLocale::LongFormat);
  timeFormat.remove(QRegularExpression(QStringLiteral("\\s*t+\\s*$")));
  return locale.toString(QDate::currentDate(), QLocale::ShortFormat) + '/' +
         locale.toString(QTime::currentTime(), timeFormat);
}

void insertDateTime(Workspace& workspace) {
  frmDoc* doc = workspace.activeSource();
  if (!doc) return;
  if (doc->rangoActual()) doc->Cs()->setSelectionRange(*doc->rangoActual(), false);
  doc->Cs()->replaceSelection(dateTimeText());
}

void newProject(frmMain& window, Workspace& workspace, AppContext& app) {
  FileDialogRequest request;
  request.filter = QString::fromLatin1(kNewProjectFilter);
  request.defaultExtension = QStringLiteral("cvp");
  request.confirmOverwrite = true;
  const QString path = app.ui.chooseSaveFile(request);
  if (path.isEmpty()) return;
  workspace.OpenProject(path, true);
  window.openProjectProperties(true);
}

void registerFileCommands(frmMain& window, Workspace& workspace, AppContext& app) {
  CommandDispatcher& c = window.commands();
  c.add("mnuFileNewProject", [&] { newProject(window, workspace, app); });
  c.add("mnuFileNewSource", [&] {
    QString path;
    workspace.OpenSource(path, false);
  });
  c.add("mnuFileNewMap", [&] { workspace.OpenMap(QString()); });
  c.add("mnuFileOpenProject", [&] {
    const QStringList files = chooseFiles(app.ui, kOpenProjectFilter, false);
    if (!files.isEmpty()) workspace.OpenProject(files.front(), false);
  });
  c.add("mnuFileOpenSource", [&] {
    for (QString file : chooseFiles(app.ui, kSourceFilter, true)) workspace.OpenSource(file, false);
  });
  c.add("mnuFileOpenMap", [&] {
    for (const QString& file : chooseFiles(app.ui, kMapFilter, true)) workspace.OpenMap(file);
  });
  c.add("mnuFileClose", [&] { window.closeTab(); });
  c.add("mnuFileCloseAll", [&] {
    // A document the user keeps open (Cancel) ends the command.
    for (DocumentWindow* doc : workspace.documents())
      if (!workspace.closeDocument(doc)) return;
  });
  c.add("mnuFileSave", [&] {
    if (frmDoc* doc = workspace.activeSource()) doc->SaveDocument(false);
  });
  c.add("mnuFileSaveAs", [&] {
    if (frmDoc* doc = workspace.activeSource()) doc->SaveDocument(true);
  });
  c.add("mnuFileSaveAll", [&] {
    for (frmDoc* doc : workspace.sourceDocuments())
      if (doc->IsDirty()) doc->SaveDocument(false);
  });
}

void registerEditCommands(frmMain& window, Workspace& workspace) {
  CommandDispatcher& c = window.commands();
  c.add("mnuEditUndo", [&] { onActiveEditor(workspace, [](CodeEditor& cs) { cs.Undo(); }); });
  c.add("mnuEditRedo", [&] { onActiveEditor(workspace, [](CodeEditor& cs) { cs.Redo(); }); });
  c.add("mnuEditCut", [&] { onActiveEditor(workspace, [](CodeEditor& cs) { if (cs.CanCut()) cs.Cut(); }); });
  c.add("mnuEditCopy", [&] { onActiveEditor(workspace, [](CodeEditor& cs) { if (cs.CanCopy()) cs.Copy(); }); });
  c.add("mnuEditPaste", [&] { onActiveEditor(workspace, [](CodeEditor& cs) { if (cs.CanPaste()) cs.Paste(); }); });
  addEditorCommand(window, workspace, "mnuEditSelectAll", CodeEditor::SelectAll);
  addEditorCommand(window, workspace, "mnuEditSearch", CodeEditor::Find);
  addEditorCommand(window, workspace, "mnuEditSearchNext", CodeEditor::FindNext);
  addEditorCommand(window, workspace, "mnuEditReplace", CodeEditor::Replace);
  addEditorCommand(window, workspace, "mnuEditGotoLine", CodeEditor::GoToLine, -1);
  addEditorCommand(window, workspace, "mnuEditGotoIdent", CodeEditor::GoToIndentation);
  addEditorCommand(window, workspace, "mnuBookmarkToggle", CodeEditor::BookmarkToggle);
  addEditorCommand(window, workspace, "mnuBookmarkNext", CodeEditor::BookmarkNext);
  addEditorCommand(window, workspace, "mnuBookmarckPrev", CodeEditor::BookmarkPrevious);
  addEditorCommand(window, workspace, "mnuBookmarkDel", CodeEditor::BookmarkClearAll);
  c.add("mnuEditDateTime", [&] { insertDateTime(workspace); });
}

void removeActiveFileFromProject(Workspace& workspace, AppContext& app) {
  DocumentWindow* doc = workspace.activeDocument();
  if (!doc || doc->filename().isEmpty()) return;
  const MsgResult answer =
      app.ui.message(QStringLiteral("Are you sure to remove '") + doc->filename() + QStringLiteral("' from the project"),
                     MsgIcon::None, MsgButtons::YesNo);
  if (answer != MsgResult::Yes || !app.CurrentProject) return;
  app.CurrentProject->RemoveFile(doc->filename());
  workspace.refreshProjectViews();
}

void registerProjectCommands(frmMain& window, Workspace& workspace, AppContext& app) {
  CommandDispatcher& c = window.commands();
  c.add("mnuProjectMarkMain", [&] { workspace.markMainSource(); });
  c.add("mnuProjectClose", [&] {
    if (app.CurrentProject) workspace.CloseProject();
  });
  c.add("mnuProjectRemoveFrom", [&] { removeActiveFileFromProject(workspace, app); });
  c.add("mnuProjectTracker", [&] { window.showPanel(QStringLiteral("fTodoList")); });
  c.add("mnuHelpIndex", [&] {
    workspace.OpenHelpPage(programfolder::resource(QStringLiteral("help/fenix/func.php-frame=top.htm")), QString(),
                           QString());
  });
}

}  // namespace

void registerDocumentCommands(frmMain& window, Workspace& workspace, AppContext& app) {
  registerFileCommands(window, workspace, app);
  registerEditCommands(window, workspace);
  registerProjectCommands(window, workspace, app);
}
