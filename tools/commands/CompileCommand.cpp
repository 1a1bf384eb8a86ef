/*
 * Runs the compile command. It parses SOURCE and the project options, builds a command-line
 * toolchain host and a compile driver, and waits on a local event loop for the driver's callback.
 * It then prints the compiler's output and turns the outcome into an exit code. An interrupt stops
 * the driver and outranks the result; otherwise success needs both a true from the callback and
 * the compiled program on disk.
 */
#include "commands/CompileCommand.h"

#include <QEventLoop>
#include <QFileInfo>

#include "ConsoleUserInterface.h"
#include "InterruptWatch.h"
#include "commands/CliCompilation.h"
#include "commands/CliToolchainHost.h"
#include "toolchain/CompileDriver.h"

namespace {

// The driver works asynchronously; the command waits for its answer.
bool compileToEnd(CompileDriver& driver, SourceDocument& source) {
  // The callback may run before compile returns. In that case result is already set and the loop
  // is never entered, because a quit before exec would not stop a later exec.
  std::optional<bool> result;
  QEventLoop loop;
  driver.compile(&source, [&](bool succeeded) {
    result = succeeded;
    loop.quit();
  });
  if (!result) loop.exec();
  // A loop that ended with no answer counts as a failure.
  return result.value_or(false);
}

class CompileCommand : public CliCommand {
 public:
  QString name() const override { return QStringLiteral("compile"); }
  QString summary() const override { return QStringLiteral("Compile a source file with the Fenix compiler."); }

  int run(const QString& path, const QStringList& args, CliIo& io) override {
    const auto parsed = parseCliArguments(path, args, {cliTrustProjectFlag()}, 1, io.err, {cliProjectOption()});
    if (!parsed) return kExitUsage;
    if (parsed->help) {
      printHelp(path, io.out);
      return kExitOk;
    }
    ConsoleUserInterface ui(io.err);
    const std::optional<CliSource> source = readCliSource(*parsed, ui, io.err);
    if (!source) return kExitFailed;
    return compile(*source, ui, io);
  }

 private:
  static void printHelp(const QString& path, QTextStream& out) {
    out << "Usage: " << path << " SOURCE [--project FILE.cvp [--trust-project]]\n"
        << "Compiles SOURCE as the IDE's Compile command does, with the Fenix folder and options of\n"
        << "the program folder's Config.ini, and prints the compiler's output. The compiler is fxc or\n"
        << "fenix-fxc in that Fenix folder, else on PATH. The compiled program is left beside the\n"
        << "source, or in the project's compilation folder.\n"
        << "When the compiler reports an error, the last line printed is\n"
        << "  error: FILE:LINE: the compiler's error line\n"
        << "and the exit code is 1. A missing include is reported on its INCLUDE line.\n"
        << "Interrupted (SIGINT, SIGTERM), it ends the compiler and exits with 130 or 143.\n";
    printProjectOptionsHelp(out);
  }

  static int compile(const CliSource& source, UserInterface& ui, CliIo& io) {
    CliToolchainHost host(ui, readFenixSettings(), source.project, source.trustProject);
    CompileDriver driver(host);
    CliSourceFile file(source.file);
    // Ctrl+C reaches only this process: the compiler runs in a process group
    // of its own, which is ended before exiting.
    InterruptWatch interrupts;
    // stop is called from the event loop when a signal arrives during compileToEnd.
    QObject::connect(&interrupts, &InterruptWatch::interrupted, &driver, &CompileDriver::stop);
    const bool compiled = compileToEnd(driver, file);
    printCompilerOutput(io.out, host.compileOutput());
    // The signal's exit code replaces any compile result, so SIGINT (2) gives 130.
    if (interrupts.caught()) return interrupts.exitCode();
    const QString program = compiledFileOf(source.file, outputFolder(source.file, source.project));
    // A successful callback is not enough: the program must also exist where outputFolder places
    // it.
    if (compiled && QFileInfo::exists(program)) return kExitOk;
    return reportFailedCompilation(host, source, ui, io.out, io.err);
  }
};

}  // namespace

std::unique_ptr<CliCommand> makeCompileCommand() { return std::make_unique<CompileCommand>(); }
