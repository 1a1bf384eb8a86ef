/*
 * Implements go-to-definition, find-uses and back and forward jumps for source documents, over the
 * symbol store in AppContext. A name is taken from the caret or a Ctrl+click position, looked up
 * among the active program's files, narrowed by scope and opened with the name selected on its
 * declaration. Each jump first records the current place, so goBack and goForward can return to
 * it. Find Uses passes the program files and the open editors' texts to the uses search and shows
 * the result in the search panel. programFiles_ is refreshed on each definition look-up and read
 * by candidates.
 */
#include "app/NavigationCommands.h"

#include <QCursor>
#include <QMenu>
#include <QRegularExpression>

#include "app/ActiveProgram.h"
#include "app/AppContext.h"
#include "app/CommandDispatcher.h"
#include "app/CommandKeys.h"
#include "app/SearchCommands.h"
#include "app/Workspace.h"
#include "base/Paths.h"
#include "editor/ui/CodeEditor.h"
#include "editor/ui/frmDoc.h"
#include "inspector/DeclarationFinder.h"
#include "inspector/ProgramInspector.h"
#include "inspector/ui/InspectorIcons.h"
#include "search/SourceRegions.h"
#include "search/TextSearch.h"
#include "search/UsesSearch.h"

namespace {

// The name around a column of a line, with where it starts.
struct NameAt {
  QString name;
  int start = 0;
};
// Widens from the column in both directions over word characters. Example: in "x = speed+1" with
// column 6, start moves back to 4 and end forward to 9, giving {"speed", 4}. A column past the end
// is clamped. An empty span, or one starting with a digit, gives no name.
std::optional<NameAt> nameAt(const QString& line, int column) {
  int start = qBound(0, column, int(line.size()));
  int end = start;
  while (start > 0 && isWordCharacter(line.at(start - 1))) --start;
  while (end < line.size() && isWordCharacter(line.at(end))) ++end;
  if (start == end || line.at(start).isDigit()) return std::nullopt;
  return NameAt{line.mid(start, end - start), start};
}

// The process or function a line lies in: the nearest declaration above it.
QString enclosingRoutine(const CodeEditor& editor, int line) {
  // Static, so the pattern is compiled once. It allows one optional leading word, then process or
  // function in any case, then an optional word, and captures the name before "(". Searching
  // upward from the line itself means a line inside a routine's body maps to that routine; above
  // every declaration the result is empty.
  static const QRegularExpression declaration(
      QStringLiteral("^\\s*(?:\\w+\\s+)?(?:process|function)\\s+(?:\\w+\\s+)?(\\w+)\\s*\\("),
      QRegularExpression::CaseInsensitiveOption);
  for (int l = line; l >= 0; --l) {
    const QRegularExpressionMatch match = declaration.match(editor.lineText(l));
    if (match.hasMatch()) return match.captured(1);
  }
  return {};
}

QString kindOf(const staticNode& record) {
  // A plain variable shows its varAmbient in place of "var" when that is set; any other record
  // shows its varType unchanged.
  return record.varType == u"var" && !record.varAmbient.isEmpty() ? record.varAmbient : record.varType;
}

}  // namespace

NavigationCommands::NavigationCommands(AppContext& app, Workspace& workspace, SearchCommands& search,
                                       std::function<void(const QString&)> note, QObject* parent)
    : QObject(parent), app_(app), workspace_(workspace), search_(search), note_(std::move(note)) {
  // The default chooser lists each candidate as name, kind and file name, and stores the record's
  // address in the action's data, which is read back from the picked action. Dismissing the menu
  // returns null, and the jump is dropped.
  chooser = [](const QList<const staticNode*>& options) -> const staticNode* {
    QMenu menu;
    for (const staticNode* record : options)
      menu.addAction(inspectoricons::icon(record->Icon),
                     QStringLiteral("%1 · %2 · %3").arg(record->Name, kindOf(*record), paths::fileName(record->filename)))
          ->setData(QVariant::fromValue(quintptr(record)));
    QAction* picked = menu.exec(QCursor::pos());
    return picked ? reinterpret_cast<const staticNode*>(picked->data().value<quintptr>()) : nullptr;
  };
}

void NavigationCommands::registerCommands(CommandDispatcher& commands) {
  commands.add(QString::fromLatin1(cmd::mnuSearchGoToDefinition), [this] { goToDefinition(); });
  commands.add(QString::fromLatin1(cmd::mnuSearchFindUses), [this] { findUses(); });
  commands.add(QString::fromLatin1(cmd::mnuSearchBack), [this] { goBack(); });
  commands.add(QString::fromLatin1(cmd::mnuSearchForward), [this] { goForward(); });
}

void NavigationCommands::watch(frmDoc* doc) {
  // After the click: what opens must not open inside the editor's own notice.
  connect(doc->Cs(), &CodeEditor::linkClicked, this,
          [this, doc](int line, int column) { goToDefinitionAt(doc, line, column); }, Qt::QueuedConnection);
}

std::optional<SourcePlace> NavigationCommands::currentPlace() const {
  frmDoc* doc = workspace_.activeSource();
  // A window with no file name gives no place, so untitled documents never enter the history.
  if (!doc || doc->filename().isEmpty()) return std::nullopt;
  const SelectionRange range = doc->Cs()->selectionRange();
  return SourcePlace{doc->filename(), range.endLine, range.endColumn};
}

void NavigationCommands::openPlace(const SourcePlace& place) {
  frmDoc* doc = workspace_.OpenSource(place.file, false);
  if (!doc) return;
  // A collapsed selection at the place puts the caret there.
  doc->Cs()->setSelectionRange({place.line, place.column, place.line, place.column});
  doc->Cs()->setFocus();
}

bool NavigationCommands::goBack() {
  const std::optional<SourcePlace> here = currentPlace();
  // With no current place, the history is not consulted and false is returned.
  const std::optional<SourcePlace> there = here ? history_.back(*here) : std::nullopt;
  if (there) openPlace(*there);
  return there.has_value();
}

bool NavigationCommands::goForward() {
  const std::optional<SourcePlace> here = currentPlace();
  const std::optional<SourcePlace> there = here ? history_.forward(*here) : std::nullopt;
  if (there) openPlace(*there);
  return there.has_value();
}

QList<const staticNode*> NavigationCommands::candidates(const frmDoc& doc, int line, const QString& name) {
  // Records whose name matches case-insensitively are sorted into three buckets, and INCLUDE
  // records are skipped. A record with no father, or with a father key not found, is global. One
  // whose father is the enclosing routine is own. The rest are other. Only the first non-empty
  // bucket is returned, so a local of the current routine hides a global of the same name. Outside
  // any routine, own stays empty.
  QList<const staticNode*> own, global, other;
  const QString routine = enclosingRoutine(*doc.Cs(), line);
  for (const QString& file : programFiles_)
    for (const staticNode* record : app_.symbols.recordsOf(file)) {
      if (record->varType == u"INCLUDE" || record->Name.compare(name, Qt::CaseInsensitive) != 0) continue;
      const staticNode* father = record->father.isEmpty() ? nullptr : app_.symbols.byKey(record->father);
      if (!father)
        global << record;
      else if (!routine.isEmpty() && father->Name.compare(routine, Qt::CaseInsensitive) == 0)
        own << record;
      else
        other << record;
    }
  return !own.isEmpty() ? own : !global.isEmpty() ? global : other;
}

void NavigationCommands::goToDefinition() {
  frmDoc* doc = workspace_.activeSource();
  if (!doc) return;
  const SelectionRange range = doc->Cs()->selectionRange();
  goToDefinitionAt(doc, range.endLine, range.endColumn);
}

void NavigationCommands::goToDefinitionAt(frmDoc* doc, int line, int column) {
  // Both F12 and a queued Ctrl+click end up here.
  if (!doc) return;
  const QString lineText = doc->Cs()->lineText(line);
  const std::optional<NameAt> name = nameAt(lineText, column);
  if (!name) return;
  // A Ctrl+click in a string is a graphics file's link, not a name.
  const QList<TextSpan> spans = stringAndCommentSpans(lineText);
  // The spans cover comments as well as strings, so a name inside a comment is also ignored.
  if (insideSpans(spans, name->start)) return;
  // Refreshed on every look-up, so candidates works on the current program's files.
  programFiles_ = activeProgramFiles(app_, workspace_);
  const QList<const staticNode*> found = candidates(*doc, line, name->name);
  if (found.isEmpty()) {
    note_(QStringLiteral("No declaration of %1 was found.").arg(name->name));
    return;
  }
  // A single candidate is taken without asking; with several, the chooser decides.
  const staticNode* chosen = found.size() == 1 ? found.first() : chooser(found);
  if (chosen) goToSymbol(chosen->Key);
}

void NavigationCommands::goToSymbol(const QString& key) {
  workspace_.finishScans();
  const staticNode* record = app_.symbols.byKey(key);
  if (!record) return;
  const QString name = record->Name;
  const QString file = record->filename;
  const QString kind = kindOf(*record);
  const std::optional<int> declared = app_.inspector ? app_.inspector->declarationLine(key) : std::nullopt;
  // The current place is recorded before the file opens, so goBack returns to where the jump
  // started; an untitled source records nothing.
  if (const std::optional<SourcePlace> here = currentPlace()) history_.jumped(*here);
  frmDoc* doc = workspace_.OpenSource(file, false);
  if (!doc) return;
  // The name is selected on its declaration line; kinds the declaration
  // finder does not place (functions, types) take the first line where
  // their keyword stands before the name, else the name's first use.
  const TextMatcher matcher = *TextMatcher::compile({name, false, false, true});
  const TextSearchResult found = searchText(doc->Cs()->wholeText(), matcher, 1000);
  const TextMatcher keyword = *TextMatcher::compile({kind, false, false, true});
  // The first fitting match of the name is chosen. If a declaration line is known, that is the
  // first match at or after it. Otherwise it is the first match where the text before the name on
  // its line holds the kind as a keyword. Example: a function named move fits on "function move("
  // but not on an earlier "move();".
  const SearchMatch* match = nullptr;
  for (const SearchMatch& m : found.matches) {
    const bool fits = declared ? m.line >= declarationEditorLine(*declared, doc->lineCount())
                               : keyword.next(QStringView(m.lineText).left(m.column - m.lineTextStart), 0).has_value();
    if (fits) {
      match = &m;
      break;
    }
  }
  // Only when no declaration line is known does it fall back to the first match. When a line is
  // known but nothing matches at or after it, the caret goes to that line instead.
  if (!match && !declared && !found.matches.isEmpty()) match = &found.matches.first();
  if (match)
    doc->Cs()->setSelectionRange({match->line, int(match->column), match->line, int(match->column + match->length)});
  else if (declared)
    doc->goToLine(declarationEditorLine(*declared, doc->lineCount()));
  doc->Cs()->setFocus();
}

void NavigationCommands::findUses() {
  frmDoc* doc = workspace_.activeSource();
  if (!doc) return;
  const SelectionRange range = doc->Cs()->selectionRange();
  const std::optional<NameAt> name = nameAt(doc->Cs()->lineText(range.endLine), range.endColumn);
  if (!name) {
    note_(QStringLiteral("Put the caret on a name to find its uses."));
    return;
  }
  SearchScope scope;
  scope.files = activeProgramFiles(app_, workspace_);
  // With no program files, a saved active document is searched alone; an untitled one leaves the
  // file list empty.
  if (scope.files.isEmpty() && !doc->filename().isEmpty()) scope.files << doc->filename();
  // The open editors' current texts go along with their file names, unsaved edits included.
  for (frmDoc* open : workspace_.sourceDocuments())
    if (!open->filename().isEmpty()) scope.shownTexts.insert(open->filename(), open->Cs()->wholeText());
  // ::findUses is the free search function, not this method.
  search_.showPanelWith(QStringLiteral("Uses of %1").arg(name->name), ::findUses(scope, name->name));
}
