/*
 * Shared steps of compile and run. readCliSource checks SOURCE and reads an optional project's
 * settings, and printCompilerOutput echoes the compiler's text. reportFailedCompilation gives a
 * compilation that left no program exactly one explanation, plus the failed exit code.
 */
#include "commands/CliCompilation.h"

#include <QDir>
#include <QFileInfo>

#include "base/UserInterface.h"
#include "commands/CliToolchainHost.h"
#include "commands/ProjectOpening.h"
#include "project/cProject.h"
#include "toolchain/CompileDriver.h"
#include "toolchain/CompilerDiagnostics.h"
#include "toolchain/IncludeSearch.h"

namespace {

// "error: FILE:LINE: TEXT", the form editors and build tools jump to; the
// line is left out when it is not known.
QString errorSummary(QString location, std::optional<int> line, const QString& text) {
  if (line) location += ':' + QString::number(*line);
  return QStringLiteral("error: ") + location + QLatin1String(": ") + text;
}

// The summary of the compiler's error: the file is the one the error line
// names (found as the compiler found it), or for a missing include the file
// with the INCLUDE line, else the source.
std::optional<QString> compileErrorSummary(const QString& output, const QString& sourceFile) {
  // An error line that names no path is charged to the source. Otherwise existingErrorFile decides
  // which file the line means.
  if (const auto error = findCompilerError(output, sourceFile))
    return errorSummary(error->path.isEmpty() ? sourceFile : existingErrorFile(*error), error->lineNumber, error->text);
  const auto missing = findMissingFile(output);
  if (!missing) return std::nullopt;
  // The found line is shifted by one before printing, so 4 is printed as 5.
  if (const auto include = findIncludeLine(sourceFile, missing->name))
    return errorSummary(include->file, include->line + 1, missing->text);
  return errorSummary(sourceFile, std::nullopt, missing->text);
}

std::optional<QString> missingSourceProblem(const QString& sourceFile) {
  const QFileInfo info(sourceFile);
  if (info.isFile()) return std::nullopt;
  // Something that exists but is no regular file, such as a folder, gets "not a file".
  return info.exists() ? QStringLiteral("not a file") : QStringLiteral("the file does not exist");
}

}  // namespace

QString cliProjectOption() { return QStringLiteral("--project"); }

QString cliTrustProjectFlag() { return QStringLiteral("--trust-project"); }

void printProjectOptionsHelp(QTextStream& out, const char* compilationFolderNote) {
  out << "  --project FILE.cvp  use the project's Fenix folder, compiler arguments and\n"
      << "                      compilation folder" << compilationFolderNote << "\n"
      << "  --trust-project     allow a Fenix folder the project names, and a compilation\n"
      << "                      folder outside the project's folder; without it they are\n"
      << "                      refused (exit code 1), as a project from elsewhere could use\n"
      << "                      them to run or replace any program\n";
}

std::optional<CliSource> readCliSource(const CliArguments& parsed, UserInterface& ui, QTextStream& err) {
  CliSource source;
  // The path is cleaned and made absolute before any check, so every message and the output folder
  // use the same form of it.
  source.file = QDir::cleanPath(QFileInfo(parsed.positional.first()).absoluteFilePath());
  if (const auto problem = missingSourceProblem(source.file)) {
    err << source.file << ": " << *problem << '\n';
    return std::nullopt;
  }
  if (parsed.values.contains(cliProjectOption())) {
    const std::unique_ptr<cProject> opened = openProjectFile(parsed.values.value(cliProjectOption()), ui);
    // The loader has already given its reason through ui, so nothing more is printed.
    if (!opened) return std::nullopt;
    source.project = toolchainProjectOf(*opened);
  }
  source.trustProject = parsed.flags.contains(cliTrustProjectFlag());
  return source;
}

void printCompilerOutput(QTextStream& out, const QString& output) {
  out << output;
  // A line break is added only when the output is non-empty and lacks one, so the summary line
  // that may follow starts on a line of its own.
  if (!output.isEmpty() && !output.endsWith('\n')) out << '\n';
  out.flush();
}

int reportFailedCompilation(CliToolchainHost& host, const CliSource& source, UserInterface& ui,
                            QTextStream& summaryOut, QTextStream& err) {
  if (const auto summary = compileErrorSummary(host.compileOutput(), source.file)) {
    summaryOut << *summary << '\n';
    return kExitFailed;
  }
  // messagesShown counts every time the toolchain fetched ui(), including a trust refusal, so any
  // such message stands as the explanation.
  if (host.messagesShown() > 0) return kExitFailed;
  // A compiler that could not start, or that wrote nothing, leaves no program.
  const QString program = compiledFileOf(source.file, outputFolder(source.file, source.project));
  // A compiler that never started, or whose program exists after all, falls through to the generic
  // line below.
  if (host.compilerStarted() && !QFileInfo::exists(program)) {
    ui.message(program + QLatin1String(" no found!"));
    return kExitFailed;
  }
  err << source.file << ": the compilation failed\n";
  return kExitFailed;
}
