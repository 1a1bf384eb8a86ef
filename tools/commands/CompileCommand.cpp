#include "commands/CompileCommand.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>

#include "ConsoleUserInterface.h"
#include "commands/CliToolchainHost.h"
#include "commands/ProjectOpening.h"
#include "project/cProject.h"
#include "toolchain/CompileDriver.h"
#include "toolchain/CompilerDiagnostics.h"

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

// "error: FILE:LINE: TEXT", the form editors and build tools jump to. The
// file is the one the line names (relative names taken from the source's
// folder), else the source; the line is left out when it can not be read.
QString errorSummary(const CompilerErrorLine& error, const QString& sourceFile) {
  QString location = error.path.isEmpty() ? sourceFile : error.path;
  if (error.lineNumber) location += ':' + QString::number(*error.lineNumber);
  return QStringLiteral("error: ") + location + QLatin1String(": ") + error.text;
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
        << "and the exit code is 1.\n"
        << "  --project FILE.cvp  use the project's Fenix folder, compiler arguments and\n"
        << "                      compilation folder\n";
  }

  static int compile(const QString& sourceFile, const OptionalProject& project, UserInterface& ui, CliIo& io) {
    CliToolchainHost host(ui, readFenixSettings(), project);
    CompileDriver driver(host);
    CliSourceFile source(sourceFile);
    const bool compiled = compileToEnd(driver, source);
    printOutput(io.out, host.compileOutput());
    if (const auto error = findCompilerError(host.compileOutput(), sourceFile)) {
      io.out << errorSummary(*error, sourceFile) << '\n';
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
