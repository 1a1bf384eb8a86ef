/*
 * Runs grep on the Search panel's engine. It builds a query and a matcher from the flags, fills a
 * scope from a project's files or from the given paths, and runs a background search on a local
 * event loop. Each file's results arrive through fileDone and are printed at once as lines or JSON
 * objects, with skipped or capped files noted on the error stream. finished ends the loop with a
 * summary that, together with any interrupt or missing path, decides the exit code.
 */
#include "commands/GrepCommand.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>

#include "ConsoleUserInterface.h"
#include "InterruptWatch.h"
#include "Json.h"
#include "base/Paths.h"
#include "commands/ProjectOpening.h"
#include "project/cProject.h"
#include "search/BackgroundSearch.h"

namespace {

const QString kProjectOption = QStringLiteral("--project");
const QString kRegexFlag = QStringLiteral("--regex");
const QString kCaseFlag = QStringLiteral("--case");
const QString kWordFlag = QStringLiteral("--word");
const QString kJsonFlag = QStringLiteral("--json");

void printMatches(const FileSearchResult& result, bool asJson, QTextStream& out) {
  for (const SearchMatch& match : result.matches) {
    if (asJson) {
      out << json::object({{"file", json::string(result.file)},
                           {"line", json::number(match.line + 1)},
                           {"column", json::number(match.column + 1)},
                           {"length", json::number(match.length)},
                           {"text", json::string(match.lineText)}})
          << '\n';
    } else {
      out << result.file << ':' << match.line + 1 << ':' << match.column + 1 << ": " << match.lineText << '\n';
    }
  }
}

void printProblem(const FileSearchResult& result, const SearchLimits& limits, QTextStream& err) {
  switch (result.skipped) {
    case SkipReason::None: break;
    case SkipReason::Binary: return;  // as grep tools do, binary files are passed over quietly
    case SkipReason::TooLarge:
      // Shifting the byte limit right by 20 gives whole megabytes, rounded down, so 10485760
      // prints as 10.
      err << result.file << ": skipped, larger than " << (limits.largestFile >> 20) << " MB\n";
      return;
    case SkipReason::Unreadable: err << result.file << ": " << result.problem << '\n'; return;
  }
  // The cap is noted only for files that were searched, because every skip reason returns above.
  if (result.capped)
    err << result.file << ": only the first " << limits.matchesPerFile << " matches are listed\n";
}

class GrepCommand : public CliCommand {
 public:
  QString name() const override { return QStringLiteral("grep"); }
  QString summary() const override { return QStringLiteral("Search files as the Search panel does."); }

  int run(const QString& path, const QStringList& args, CliIo& io) override {
    const auto parsed = parseCliArguments(path, args, {kRegexFlag, kCaseFlag, kWordFlag, kJsonFlag}, 1, io.err,
                                          {kProjectOption}, true);
    if (!parsed) return kExitUsage;
    if (parsed->help) {
      printHelp(path, io.out);
      return kExitOk;
    }
    // The first positional argument is the pattern, and every one after it is a path.
    const QStringList paths = parsed->positional.mid(1);
    const bool withProject = parsed->values.contains(kProjectOption);
    // A project and explicit paths cannot be mixed. Either one alone, or neither, is accepted.
    if (withProject && !paths.isEmpty()) return usageError(path, QStringLiteral("give either --project or paths"), io.err);

    SearchQuery query;
    query.pattern = parsed->positional.first();
    query.regularExpression = parsed->flags.contains(kRegexFlag);
    query.matchCase = parsed->flags.contains(kCaseFlag);
    query.wholeWord = parsed->flags.contains(kWordFlag);
    QString patternError;
    // A pattern that does not compile, such as an unbalanced regular expression, is a usage error,
    // and no file is searched.
    std::optional<TextMatcher> matcher = TextMatcher::compile(query, &patternError);
    if (!matcher) {
      io.err << path << ": bad pattern: " << patternError << '\n';
      return kExitUsage;
    }

    SearchScope scope;
    bool missingPath = false;
    if (withProject) {
      ConsoleUserInterface ui(io.err);
      const std::unique_ptr<cProject> project = openProjectFile(parsed->values.value(kProjectOption), ui);
      if (!project) return kExitFailed;
      // Project entries are made absolute through the project, so they do not depend on the
      // current folder.
      for (const QString& entry : project->Files()) scope.files << project->AbsolutePath(entry);
    } else {
      // With no paths the current folder is searched. A missing path is reported, and the
      // remaining paths are still searched.
      for (const QString& given : paths.isEmpty() ? QStringList{QStringLiteral(".")} : paths) {
        const QString file = paths::absoluteFile(given);
        const QFileInfo info(file);
        if (info.isDir()) {
          scope.folders << file;
        } else if (info.exists()) {
          scope.files << file;
        } else {
          io.err << given << ": no such file or folder\n";
          missingPath = true;
        }
      }
    }

    const bool asJson = parsed->flags.contains(kJsonFlag);
    // The same limits are given to the search and to printProblem, so the numbers in messages
    // match the limits applied.
    const SearchLimits limits;
    BackgroundSearch search(std::move(scope), std::move(*matcher), limits);
    InterruptWatch interrupts;
    QEventLoop loop;
    SearchSummary summary;
    QObject::connect(&interrupts, &InterruptWatch::interrupted, &search, &BackgroundSearch::stop);
    // A file's matches are flushed before its problem is written, which keeps the two streams
    // close in order.
    QObject::connect(&search, &BackgroundSearch::fileDone, [&](const FileSearchResult& result) {
      printMatches(result, asJson, io.out);
      io.out.flush();
      printProblem(result, limits, io.err);
    });
    QObject::connect(&search, &BackgroundSearch::finished, [&](const SearchSummary& done) {
      summary = done;
      loop.quit();
    });
    search.start();
    // The loop ends only when finished is emitted, and that holds after an interrupt has called
    // stop too.
    loop.exec();
    // An interrupt outranks any match count, so SIGTERM (15) exits with 143.
    if (interrupts.caught()) return interrupts.exitCode();
    if (summary.capped) io.err << path << ": the search ended at " << summary.matches << " matches\n";
    if (summary.matches > 0) return kExitOk;
    // Matches win even if a path was missing. With no matches, a missing path gives the usage code
    // instead of the no-match code.
    return missingPath ? kExitUsage : kExitFailed;
  }

 private:
  static void printHelp(const QString& path, QTextStream& out) {
    out << "Usage: " << path << " PATTERN [--project FILE.cvp | PATHS...] [--regex] [--case] [--word] [--json]\n"
        << "Searches files with the engine of the Search panel: files are read as the editor reads\n"
        << "them (UTF-8 or Windows-1252), binary files are skipped, and each file lists at most\n"
        << "1000 matches. Folders are searched through, hidden files and folders left out; without\n"
        << "paths the current folder is searched. Prints one line per match:\n"
        << "  FILE:LINE:COLUMN: TEXT   (LINE and COLUMN from 1, COLUMN in characters)\n"
        << "  --project FILE.cvp  search the project's files\n"
        << "  --regex             PATTERN is a regular expression (Perl syntax)\n"
        << "  --case              match case (letter case is ignored by default, as Fenix does)\n"
        << "  --word              match whole words only\n"
        << "  --json              print one JSON object per match: file, line, column, length, text\n"
        << "Exit status: 0 when something matched, 1 when nothing did, 2 on a bad pattern\n"
        << "or a path that does not exist.\n";
  }
};

}  // namespace

std::unique_ptr<CliCommand> makeGrepCommand() { return std::make_unique<GrepCommand>(); }
