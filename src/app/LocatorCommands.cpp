/*
 * Feeds the Go to Symbol locator. openLocator creates the Locator once; on every opening it copies
 * the listed records of the active program's files into symbols_ and names_ and clears the line
 * cache. The locator then calls rowsFor with each typed text, which ranks the names and looks up
 * declaration lines lazily through lineOf. Text beginning with "f " switches to fileRows, which
 * ranks the file names of the project, the open documents and the symbols' files. A chosen row
 * opens its file, or else goes through the goToSymbol callback.
 */
#include "app/LocatorCommands.h"

#include <QDir>
#include <QFileInfo>

#include "app/ActiveProgram.h"
#include "app/AppContext.h"
#include "app/CommandDispatcher.h"
#include "app/CommandKeys.h"
#include "app/Workspace.h"
#include "base/Paths.h"
#include "editor/ui/frmDoc.h"
#include "inspector/ProgramInspector.h"
#include "inspector/ui/InspectorIcons.h"
#include "project/cProject.h"
#include "search/NameFilter.h"

namespace {

constexpr int kRowLimit = 50;

// The words the locator shows for a record's kind.
QString kindOf(const staticNode& record) {
  // A var record shows its varAmbient when set, else "variable"; any other record shows its
  // varType.
  if (record.varType == u"var") return record.varAmbient.isEmpty() ? QStringLiteral("variable") : record.varAmbient;
  return record.varType;
}

bool isListed(const staticNode& record) {
  // Include and import records and nameless records are left out of the list.
  return record.varType != u"INCLUDE" && record.varType != u"import" && !record.Name.isEmpty();
}

}  // namespace

LocatorCommands::LocatorCommands(AppContext& app, Workspace& workspace, QWidget& window,
                                 std::function<void(const QString& key)> goToSymbol)
    : QObject(&window), app_(app), workspace_(workspace), window_(window), goToSymbol_(std::move(goToSymbol)) {}

void LocatorCommands::registerCommands(CommandDispatcher& commands) {
  commands.add(QString::fromLatin1(cmd::mnuSearchGoToSymbol), [this] { openLocator(); });
}

void LocatorCommands::openLocator(const QString& typed) {
  // The locator is made once as a child of the window; if it is destroyed, the QPointer reads null
  // and a new one is made on the next opening.
  if (!locator_) {
    locator_ = new Locator(&window_);
    locator_->setRowSource([this](const QString& text) { return rowsFor(text); });
    // Opening a file may rescan the program: after the locator's own key press.
    connect(locator_, &Locator::rowChosen, this, [this](const LocatorRow& row) {
      if (row.isFile)
        workspace_.OpenSource(row.target, false);
      else
        goToSymbol_(row.target);
    }, Qt::QueuedConnection);
  }
  // Collected on every opening, so the list follows the latest scan.
  collectSymbols();
  locator_->open(typed);
}

void LocatorCommands::collectSymbols() {
  symbols_.clear();
  names_.clear();
  lines_.clear();
  for (const QString& file : activeProgramFiles(app_, workspace_))
    for (const staticNode* record : app_.symbols.recordsOf(file))
      if (isListed(*record)) {
        symbols_.append({record->Name, record->Key, record->filename, kindOf(*record), record->Icon});
        names_.append(record->Name);
      }
}

std::optional<int> LocatorCommands::lineOf(const Symbol& symbol) {
  // Each key is asked about once per opening; an unknown line is cached as nullopt too, so it is
  // not asked for again.
  auto known = lines_.constFind(symbol.key);
  if (known != lines_.constEnd()) return *known;
  // Pending scans are finished first so the inspector answers from current data; without an
  // inspector no line is shown.
  workspace_.finishScans();
  std::optional<int> line = app_.inspector ? app_.inspector->declarationLine(symbol.key) : std::nullopt;
  lines_.insert(symbol.key, line);
  return line;
}

QList<LocatorRow> LocatorCommands::rowsFor(const QString& typed) {
  // For example, "f  main" ranks file names against "main".
  if (typed.startsWith(QLatin1String("f "))) return fileRows(typed.mid(2).trimmed());
  QList<LocatorRow> rows;
  // The positions index names_, which lines up with symbols_ because collectSymbols appends to
  // both together.
  for (int position : rankNames(names_, typed.trimmed(), kRowLimit)) {
    const Symbol& symbol = symbols_.at(position);
    const std::optional<int> line = lineOf(symbol);
    QString where = paths::fileName(symbol.file);
    // A row's detail reads like "variable · main.prg:12", or without ":12" when the line is
    // unknown.
    if (line) where += QStringLiteral(":%1").arg(*line);
    rows.append({inspectoricons::icon(symbol.icon), symbol.name, symbol.kind + QStringLiteral(" · ") + where,
                 symbol.key, false});
  }
  return rows;
}

QList<LocatorRow> LocatorCommands::fileRows(const QString& typed) const {
  QStringList files;
  if (const cProject* project = app_.project.CurrentProject())
    for (const QString& entry : project->Files()) files << paths::absoluteFile(project->AbsolutePath(entry));
  for (frmDoc* doc : workspace_.sourceDocuments())
    if (!doc->filename().isEmpty() && !files.contains(doc->filename())) files << doc->filename();
  for (const Symbol& symbol : symbols_)
    if (!files.contains(symbol.file)) files << symbol.file;
  QList<QString> names;
  for (const QString& file : files) names << paths::fileName(file);
  QList<LocatorRow> rows;
  // Positions index both names and files, which are built in parallel.
  for (int position : rankNames(names, typed, kRowLimit))
    rows.append({QIcon(), names.at(position), QDir::toNativeSeparators(paths::folderOf(files.at(position))),
                 files.at(position), true});
  return rows;
}
