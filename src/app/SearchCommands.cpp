/*
 * Provides the search-in-files commands and the search panel they drive. The panel is made on
 * first use and given a scope builder that turns a request into files, folders and the texts of
 * open documents. Choosing a match opens that file at the match through a queued connection.
 * Replacements are applied to the editor of an open document, or to the file on disk when it is
 * not open, and the totals and failures go back to the panel.
 */
#include "app/SearchCommands.h"

#include <QDir>

#include "app/ActiveProgram.h"
#include "app/AppContext.h"
#include "app/CommandDispatcher.h"
#include "app/CommandKeys.h"
#include "app/Workspace.h"
#include "base/Paths.h"
#include "editor/ui/CodeEditor.h"
#include "editor/ui/frmDoc.h"
#include "project/cProject.h"

SearchCommands::SearchCommands(AppContext& app, Workspace& workspace, std::function<void()> showPanel, QObject* parent)
    : QObject(parent), app_(app), workspace_(workspace), showPanel_(std::move(showPanel)) {}

void SearchCommands::registerCommands(CommandDispatcher& commands) {
  commands.add(QString::fromLatin1(cmd::mnuSearchInFiles), [this] { searchInFiles(); });
  commands.add(QString::fromLatin1(cmd::mnuSearchNextResult), [this] { panel()->nextMatch(); });
  commands.add(QString::fromLatin1(cmd::mnuSearchPreviousResult), [this] { panel()->previousMatch(); });
}

// Made on first use only, so the signal connections below are made once.
SearchPanel* SearchCommands::panel() {
  if (!panel_) {
    panel_ = new SearchPanel;
    // The panel calls this for each search to learn what to search.
    panel_->setScopeBuilder(
        [this](const SearchRequest& request, QString* problem) { return scopeOf(request, problem); });
    // Opening a file may rescan the program: not inside the list's own signal.
    connect(panel_, &SearchPanel::matchActivated, this, &SearchCommands::openMatch, Qt::QueuedConnection);
    connect(panel_, &SearchPanel::replaceRequested, this, &SearchCommands::applyReplacements);
  }
  return panel_;
}

void SearchCommands::searchInFiles() {
  QString text;
  if (frmDoc* doc = workspace_.activeSource()) {
    const SelectionRange range = doc->Cs()->selectionRange();
    // Only a non-empty selection within one line is used; for example, columns 8 back to 3 take
    // mid(3, 5). Anything else takes the word at the cursor.
    const bool oneLine = range.startLine == range.endLine && range.startColumn != range.endColumn;
    text = oneLine ? doc->Cs()->lineText(range.startLine)
                         .mid(qMin(range.startColumn, range.endColumn), qAbs(range.endColumn - range.startColumn))
                   : doc->Cs()->currentWord();
  }
  SearchPanel* searchPanel = panel();
  // Without a project its files cannot be searched: the program's are meant.
  if (!app_.project.CurrentProject() && searchPanel->scopeKind() == SearchScopeKind::ProjectFiles)
    searchPanel->setScopeKind(SearchScopeKind::Program);
  // The panel is shown before the pattern box takes focus.
  showPanel_();
  searchPanel->focusPattern(text);
}

std::optional<SearchScope> SearchCommands::scopeOf(const SearchRequest& request, QString* problem) {
  SearchScope scope;
  // Every open document is searched as shown, whatever the scope.
  QStringList openFiles;
  for (frmDoc* doc : workspace_.sourceDocuments()) {
    const QString file = doc->filename();
    // Documents without a file name are not searched.
    if (file.isEmpty()) continue;
    openFiles << file;
    scope.shownTexts.insert(file, doc->Cs()->wholeText());
  }
  const cProject* project = app_.project.CurrentProject();
  switch (request.kind) {
    case SearchScopeKind::ProjectFiles:
      if (!project) {
        *problem = QStringLiteral("No project is open.");
        return std::nullopt;
      }
      // Project entries are resolved against the project and made absolute.
      for (const QString& entry : project->Files()) scope.files << paths::absoluteFile(project->AbsolutePath(entry));
      break;
    case SearchScopeKind::Program:
      // An empty list means no program is open, and that is reported as the problem.
      scope.files = activeProgramFiles(app_, workspace_);
      if (scope.files.isEmpty()) {
        *problem = QStringLiteral("No program is open.");
        return std::nullopt;
      }
      break;
    case SearchScopeKind::OpenDocuments:
      if (openFiles.isEmpty()) {
        *problem = QStringLiteral("No document is open.");
        return std::nullopt;
      }
      scope.files = openFiles;
      break;
    case SearchScopeKind::Folder:
      // An empty folder or one that does not exist is refused.
      if (request.folder.isEmpty() || !QDir(request.folder).exists()) {
        *problem = QStringLiteral("The folder does not exist.");
        return std::nullopt;
      }
      scope.folders << paths::absoluteFile(request.folder);
      scope.namePatterns = request.namePatterns;
      break;
  }
  return scope;
}

// The match is on one line, so the selection runs from column to column + length on that line.
void SearchCommands::openMatch(const QString& file, int line, qsizetype column, qsizetype length) {
  frmDoc* doc = workspace_.OpenSource(file, false);
  // A file that cannot be opened is skipped.
  if (!doc) return;
  doc->Cs()->setSelectionRange({line, int(column), line, int(column + length)});
  doc->Cs()->setFocus();
}

void SearchCommands::showPanelWith(const QString& title, const QList<FileSearchResult>& results) {
  SearchPanel* searchPanel = panel();
  showPanel_();
  searchPanel->showResults(title, results);
}

void SearchCommands::applyReplacements(const QList<FileReplacement>& changes) {
  int replaced = 0;
  int files = 0;
  QStringList failures;
  for (const FileReplacement& change : changes) {
    QString problem;
    bool done = false;
    // An open document is changed in its editor; any other file is changed on disk.
    if (auto* doc = qobject_cast<frmDoc*>(workspace_.FindOpenDocument(change.file))) {
      const std::optional<QString> text =
          ::applyReplacements(doc->Cs()->wholeText(), change.matches, change.replaceWith, &problem);
      if (text) {
        doc->Cs()->replaceWholeText(*text);
        done = true;
      }
    } else {
      done = replaceInClosedFile(change, &problem);
    }
    if (done) {
      // Counted by matches, so a file with three matches adds 3 to replaced and 1 to files.
      replaced += change.matches.size();
      ++files;
    } else {
      // Each failure reads "file: problem", with the path in native separators.
      failures << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(change.file), problem);
    }
  }
  panel()->replaceDone(replaced, files, failures);
}
