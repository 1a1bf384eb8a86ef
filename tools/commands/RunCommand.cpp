/*
 * Implements "run". It splits the arguments at the first "--" and parses the part before it. It
 * reads the source with readCliSource, then compileAndRun drives a CompileDriver over a
 * CliToolchainHost inside a local QEventLoop. The loop ends when the game ends, when the compile
 * or start reports failure, or when an interrupt stops everything. The exit code comes from the
 * interrupt first, then from the game's end, and otherwise from the failed compilation.
 */
#include "commands/RunCommand.h"

#include <QEventLoop>

#include "ConsoleUserInterface.h"
#include "InterruptWatch.h"
#include "commands/CliCompilation.h"
#include "commands/CliToolchainHost.h"
#include "toolchain/CompileDriver.h"

namespace {

// Everything after the first "--" belongs to the game.
struct SplitArguments {
  QStringList own;
  QStringList game;
};

SplitArguments splitAtDashes(const QStringList& args) {
  // Only the first "--" splits: ["a.prg", "--", "x", "--", "y"] gives own ["a.prg"] and game ["x",
  // "--", "y"].
  const qsizetype dashes = args.indexOf(QStringLiteral("--"));
  // Without "--" every argument is the command's own and the game gets none.
  if (dashes < 0) return {args, {}};
  return {args.mid(0, dashes), args.mid(dashes + 1)};
}

class RunCommand : public CliCommand {
 public:
  QString name() const override { return QStringLiteral("run"); }
  QString summary() const override { return QStringLiteral("Compile a source file, then run it with the interpreter."); }

  int run(const QString& path, const QStringList& args, CliIo& io) override {
    const SplitArguments split = splitAtDashes(args);
    // Only the part before "--" is parsed, so game arguments that look like options never reach
    // the parser.
    const auto parsed = parseCliArguments(path, split.own, {cliTrustProjectFlag()}, 1, io.err, {cliProjectOption()});
    if (!parsed) return kExitUsage;
    if (parsed->help) {
      printHelp(path, io.out);
      return kExitOk;
    }
    ConsoleUserInterface ui(io.err);
    const std::optional<CliSource> source = readCliSource(*parsed, ui, io.err);
    if (!source) return kExitFailed;
    return compileAndRun(*source, split.game, ui, io);
  }

 private:
  static void printHelp(const QString& path, QTextStream& out) {
    out << "Usage: " << path << " SOURCE [--project FILE.cvp [--trust-project]] [-- ARGUMENTS]\n"
        << "Compiles SOURCE as the compile command does, then runs the compiled program with the\n"
        << "Fenix interpreter (fxi or fenix-fxi in the Fenix folder of Config.ini, else on PATH),\n"
        << "passing it ARGUMENTS. The compiler's output goes to standard error; the game's own\n"
        << "standard output and error pass through unchanged. Without a display the game runs\n"
        << "with SDL's dummy video and audio drivers.\n"
        << "The exit code is the game's (128 + the signal's number when a signal ended it). A\n"
        << "failed compilation ends as the compile command's does, on standard error, exit code 1.\n"
        << "Interrupted (SIGINT, SIGTERM), it ends the compiler or the game with everything it\n"
        << "started and exits with 130 or 143.\n";
    printProjectOptionsHelp(out, " (the game runs there)");
  }

  static int compileAndRun(const CliSource& source, const QStringList& gameArguments, UserInterface& ui, CliIo& io) {
    CliToolchainHost host(ui, readFenixSettings(), source.project, source.trustProject);
    CompileDriver driver(host);
    GameProcess& game = driver.game();
    // Passes the game's standard output and error through unchanged, as the help text promises.
    game.setPassThrough(true);
    CliSourceFile file(source.file);
    // Ctrl+C reaches only this process: the compiler and the game run in
    // process groups of their own, which are ended before exiting.
    InterruptWatch interrupts;
    QEventLoop loop;
    // An interrupt stops both the compiler side and the game before leaving the loop.
    QObject::connect(&interrupts, &InterruptWatch::interrupted, &driver, [&] {
      driver.stop();
      game.stop();
      loop.quit();
    });
    // The compiler's captured output goes to io.err, keeping standard output for the game.
    QObject::connect(&driver, &CompileDriver::compilerFinished, &driver, [&] {
      printCompilerOutput(io.err, host.compileOutput());
    });
    std::optional<GameEnd> end;
    // Keeps the game's end so its exit code can be returned after the loop.
    QObject::connect(&game, &GameProcess::ended, &loop, [&](const GameEnd& ended) {
      end = ended;
      loop.quit();
    });

    // Stays empty until the callback runs. A quit called before exec would not end a later exec,
    // so a failure reported from inside driver.run must skip the loop.
    std::optional<bool> started;
    driver.run(
        &file,
        [&](bool succeeded) {
          started = succeeded;
          if (!succeeded) loop.quit();
        },
        gameArguments);
    // The loop runs when the callback has not come yet or reported success.
    if (!started || *started) loop.exec();
    // The interrupt wins even when the game also ended, giving 130 or 143 as the help text states.
    if (interrupts.caught()) return interrupts.exitCode();
    if (end) return end->shellExitCode();
    // Reached with no interrupt and no game end, which is the failed-compilation path.
    return reportFailedCompilation(host, source, ui, io.err, io.err);
  }
};

}  // namespace

std::unique_ptr<CliCommand> makeRunCommand() { return std::make_unique<RunCommand>(); }
