#include "commands/CompileCommand.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>

#include "ConsoleUserInterface.h"
#include "InterruptWatch.h"
#include "commands/CliToolchainHost.h"
#include "commands/ProjectOpening.h"
#include "project/cProject.h"
#include "toolchain/CompileDriver.h"
#include "toolchain/CompilerDiagnostics.h"
#include "toolchain/IncludeSearch.h"

namespace {

const QString kProjectOption = QStringLiteral("--project");

// The driver works asynchronously; the command waits for its answer.
bool compileToEnd(CompileDriver& driver, SourceDocument& source) {
  std::optional<bool> result;
  QEventLoop loop;
  driver.compile(&source, [&](bool succeeded) {
    result = succeeded;
    loop.quit();
  });
  if (!result) loop.exec();
  return result.value_or(false);
}

// "error: FILE:LINE: TEXT", the form editors and build tools jump to; the
// line is left out when it is not known.
QString errorSummary(QString location, std::optional<int> line, const QString& text) {
  if (line) location += ':' + QString::number(*line);
  return QStringLiteral("error: ") + location + QLatin1String(": ") + text;
}

// The summary of the compiler's error: the file is the one the error line
// names (relative names taken from the source's folder), or for a missing
// include the file with the INCLUDE line, else the source.
std::optional<QString> compileErrorSummary(const QString& output, const QString& sourceFile) {
  if (const auto error = findCompilerError(output, sourceFile))
    return errorSummary(error->path.isEmpty() ? sourceFile : existingErrorFile(*error), error->lineNumber, error->text);
  const auto missing = findMissingFile(output);
  if (!missing) return std::nullopt;
  if (const auto include = findIncludeLine(sourceFile, missing->name))
    return errorSummary(include->file, include->line + 1, missing->text);
  return errorSummary(sourceFile, std::nullopt, missing->text);
}

void printOutput(QTextStream& out, const QString& output) {
  out << output;
  if (!output.isEmpty() && !output.endsWith('\n')) out << '\n';
}

std::optional<QString> missingSourceProblem(const QString& sourceFile) {
  const QFileInfo info(sourceFile);
  if (info.isFile()) return std::nullopt;
  return info.exists() ? QStringLiteral("not a file") : QStringLiteral("the file does not exist");
}

class CompileCommand : public CliCommand {
 public:
  QString name() const override { return QStringLiteral("compile"); }
  QString summary() const override { return QStringLiteral("Compile a source file with the Fenix compiler."); }

  int run(const QString& path, const QStringList& args, CliIo& io) override {
    const auto parsed = parseCliArguments(path, args, {}, 1, io.err, {kProjectOption});
    if (!parsed) return kExitUsage;
    if (parsed->help) {
      printHelp(path, io.out);
      return kExitOk;
    }
    const QString sourceFile = QDir::cleanPath(QFileInfo(parsed->positional.first()).absoluteFilePath());
    if (const auto problem = missingSourceProblem(sourceFile)) {
      io.err << sourceFile << ": " << *problem << '\n';
      return kExitFailed;
    }
    ConsoleUserInterface ui(io.err);
    OptionalProject project;
    if (parsed->values.contains(kProjectOption)) {
      const std::unique_ptr<cProject> opened = openProjectFile(parsed->values.value(kProjectOption), ui);
      if (!opened) return kExitFailed;
      project = toolchainProjectOf(*opened);
    }
    return compile(sourceFile, project, ui, io);
  }

 private:
  static void printHelp(const QString& path, QTextStream& out) {
    out << "Usage: " << path << " SOURCE [--project FILE.cvp]\n"
        << "Compiles SOURCE as the IDE's Compile command does, with the Fenix folder and options of\n"
        << "the program folder's Config.ini, and prints the compiler's output. The compiled program\n"
        << "is left beside the source, or in the project's compilation folder.\n"
        << "When the compiler reports an error, the last line printed is\n"
        << "  error: FILE:LINE: the compiler's error line\n"
        << "and the exit code is 1. A missing include is reported on its INCLUDE line.\n"
        << "Interrupted (SIGINT, SIGTERM), it ends the compiler and exits with 130 or 143.\n"
        << "  --project FILE.cvp  use the project's Fenix folder, compiler arguments and\n"
        << "                      compilation folder\n";
  }

  static int compile(const QString& sourceFile, const OptionalProject& project, UserInterface& ui, CliIo& io) {
    CliToolchainHost host(ui, readFenixSettings(), project);
    CompileDriver driver(host);
    CliSourceFile source(sourceFile);
    // Ctrl+C reaches only this process: the compiler runs in a process group
    // of its own, which is ended before exiting.
    InterruptWatch interrupts;
    QObject::connect(&interrupts, &InterruptWatch::interrupted, &driver, &CompileDriver::stop);
    const bool compiled = compileToEnd(driver, source);
    printOutput(io.out, host.compileOutput());
    if (interrupts.caught()) return interrupts.exitCode();
    if (const auto summary = compileErrorSummary(host.compileOutput(), sourceFile)) {
      io.out << *summary << '\n';
      return kExitFailed;
    }
    // A compiler that could not start, or that wrote nothing, leaves no program.
    const QString program = compiledFileOf(sourceFile, outputFolder(sourceFile, project));
    if (host.compilerStarted() && !QFileInfo::exists(program)) {
      ui.message(program + QLatin1String(" no found!"));
      return kExitFailed;
    }
    if (compiled) return kExitOk;
    if (host.messagesShown() == 0) io.err << sourceFile << ": the compilation failed\n";
    return kExitFailed;
  }
};

}  // namespace

std::unique_ptr<CliCommand> makeCompileCommand() { return std::make_unique<CompileCommand>(); }
