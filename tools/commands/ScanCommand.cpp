/*
 * Implements "scan". It checks that FILE is a regular file, loads the language definition and,
 * with --project, opens the project. It then scans the file with SourceScanner into an empty
 * SymbolStore. CliScannerHost gives the scanner the open project, or null, and sends scan problems
 * to stderr. The store's records are printed in store order, either as a JSON array or as
 * symbol-cache lines.
 */
#include "commands/ScanCommand.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

#include "ConsoleUserInterface.h"
#include "Json.h"
#include "commands/ProjectOpening.h"
#include "editor/LanguageDefinition.h"
#include "inspector/ScannerHost.h"
#include "inspector/SourceScanner.h"
#include "inspector/SymbolCache.h"
#include "project/cProject.h"

namespace {

const QString kProjectOption = QStringLiteral("--project");
const QString kJsonFlag = QStringLiteral("--json");

// No windows: every source is read from disk; the project, when given, is open.
class CliScannerHost : public ScannerHost {
 public:
  CliScannerHost(const cProject* project, QTextStream& err) : project_(project), err_(err) {}
  const cProject* currentProject() const override { return project_; }
  // Each scan problem goes on its own line to standard error, apart from the listing.
  void scanProblem(const QString& text) override { err_ << text << '\n'; }

 private:
  // Null without --project. Not owned: it points into the unique_ptr held by run, which outlives
  // the scan.
  const cProject* project_;
  QTextStream& err_;
};

QString recordAsJson(const staticNode& record) {
  return json::object({{"filename", json::string(record.filename)},
                       {"name", json::string(record.Name)},
                       {"icon", json::number(record.Icon)},
                       {"lineNum", json::number(record.lineNum)},
                       {"father", json::string(record.father)},
                       {"key", json::string(record.Key)},
                       {"varType", json::string(record.varType)},
                       {"varAmbient", json::string(record.varAmbient)},
                       {"parameters", json::string(record.parameters)}});
}

void printStore(const SymbolStore& store, bool asJson, QTextStream& out) {
  if (asJson) {
    // Written record by record: a large program's store is never held twice as text.
    out << '[';
    bool first = true;
    for (const staticNode* record : store.records()) {
      // std::exchange returns the old flag and clears it, so a separator goes before every record
      // but the first; an empty store prints "[]".
      if (!std::exchange(first, false)) out << ", ";
      out << recordAsJson(*record);
    }
    out << "]\n";
    return;
  }
  // The text form is the nine lines per record that symbolcache::recordLines gives.
  for (const staticNode* record : store.records())
    for (const QString& line : symbolcache::recordLines(*record)) out << line << '\n';
}

class ScanCommand : public CliCommand {
 public:
  QString name() const override { return QStringLiteral("scan"); }
  QString summary() const override { return QStringLiteral("List the symbols of a program as the inspector finds them."); }

  int run(const QString& path, const QStringList& args, CliIo& io) override {
    const auto parsed = parseCliArguments(path, args, {kJsonFlag}, 1, io.err, {kProjectOption});
    if (!parsed) return kExitUsage;
    if (parsed->help) {
      printHelp(path, io.out);
      return kExitOk;
    }
    const QString file = QDir::cleanPath(QFileInfo(parsed->positional.first()).absoluteFilePath());
    if (!QFileInfo(file).isFile()) {
      // A directory reads as "not a file" and a missing path as "does not exist".
      io.err << file << (QFileInfo::exists(file) ? ": not a file\n" : ": the file does not exist\n");
      return kExitFailed;
    }
    ConsoleUserInterface ui(io.err);
    EditorLanguages languages;
    const std::optional<LanguageDefinition> language = LoadLanguageDefinition(ui, languages);
    // Without a language definition there is nothing to scan with, so the run ends with
    // kExitFailed.
    if (!language) return kExitFailed;
    std::unique_ptr<cProject> project;
    // The project is opened before scanning so that the host can report it to the scanner from the
    // first file on.
    if (parsed->values.contains(kProjectOption)) {
      project = openProjectFile(parsed->values.value(kProjectOption), ui);
      if (!project) return kExitFailed;
    }
    SymbolStore store;
    CliScannerHost host(project.get(), io.err);
    // The scanner is a temporary used for this one file; its results stay in `store`.
    SourceScanner(store, *language, host).ScanFile(file);
    printStore(store, parsed->flags.contains(kJsonFlag), io.out);
    return kExitOk;
  }

 private:
  static void printHelp(const QString& path, QTextStream& out) {
    out << "Usage: " << path << " FILE [--project FILE.cvp] [--json]\n"
        << "Scans FILE as the program inspector does when its document becomes active (following\n"
        << "its includes), on an empty symbol store, and prints every symbol in store order: nine\n"
        << "lines each (father, filename, icon, key, lineNum, name, parameters, varType, varAmbient),\n"
        << "as in the project's symbol cache.\n"
        << "  --project FILE.cvp  open the project first: a file of the project is scanned from\n"
        << "                      the project's main source\n"
        << "  --json              print an array of objects instead\n";
  }
};

}  // namespace

std::unique_ptr<CliCommand> makeScanCommand() { return std::make_unique<ScanCommand>(); }
