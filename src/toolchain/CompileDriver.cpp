#include "toolchain/CompileDriver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/Paths.h"
#include "base/UserInterface.h"
#include "toolchain/CommandLines.h"
#include "toolchain/CompilerDiagnostics.h"
#include "toolchain/FenixPrograms.h"
#include "toolchain/ToolchainHost.h"

QString compiledFileOf(const QString& sourceFile, const QString& folder) {
  return folder + '/' + QFileInfo(sourceFile).completeBaseName() + QLatin1String(".dcb");
}

namespace {

bool sameFile(const QString& a, const QString& b) {
  if (paths::samePath(a, b)) return true;
  const QString canonical = QFileInfo(a).canonicalFilePath();
  return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

bool removeIfPresent(const QString& file) { return !QFileInfo::exists(file) || QFile::remove(file); }

}  // namespace

CompileDriver::CompileDriver(ToolchainHost& host, QObject* parent) : QObject(parent), host_(host) {
  // However much the compiler prints, the lines the diagnostics read are kept.
  capture_.setKeptLines(isDiagnosticLine);
  connect(&capture_, &ExecuteCapture::outputChanged, this, [this](const QString& text) { host_.setCompileOutput(text); });
  connect(&capture_, &ExecuteCapture::finished, this, &CompileDriver::onCompilerFinished);
}

void CompileDriver::compile(SourceDocument* document, Done done) {
  startCompile(document, [done](bool succeeded, const QString&) { done(succeeded); });
}

void CompileDriver::run(SourceDocument* document, Done done, const QStringList& gameArguments) {
  if (!isBusy() && !stopRunningGame()) {
    done(false);
    return;
  }
  startCompile(document, [this, done, gameArguments](bool succeeded, const QString& sourceFile) {
    done(succeeded && startGame(sourceFile, gameArguments));
  });
}

// One game at a time: the running one ends when the user agrees.
bool CompileDriver::stopRunningGame() {
  if (!game_.isRunning()) return true;
  const MsgResult answer = host_.ui().message(QStringLiteral("The game is still running. Stop it and run again?"),
                                              MsgIcon::Question, MsgButtons::YesNo);
  if (answer != MsgResult::Yes) return false;
  game_.stop();
  return true;
}

void CompileDriver::startCompile(SourceDocument* document, Compiled done) {
  if (!document || isBusy() || !compilerFound() || !saveBeforeCompiling(*document)) {
    done(false, {});
    return;
  }
  const QString sourceFile = document->filename();
  const QString folder = paths::folderOf(sourceFile);
  if (sourceFile.isEmpty() || !removeIfPresent(compiledFileOf(sourceFile, folder))) {
    done(false, sourceFile);
    return;
  }
  // The settings and the project as they were when the compilation started;
  // the user may change them while the compiler runs.
  settings_ = host_.settings();
  project_ = host_.project();
  if (project_) {
    for (const TrustRequest& request : trustRequests(*project_, sourceFile)) {
      if (host_.trusts(request)) continue;
      done(false, sourceFile);
      return;
    }
  }
  const FenixCommand command = compilerCommand(settings_, project_, sourceFile);
  sourceFile_ = sourceFile;
  pending_ = std::move(done);
  host_.setCompileOutput(QString());
  setBusy(true);
  capture_.start(command.program, command.arguments, folder);
}

// In the Fenix folder or on PATH: only when there is none anywhere is the
// user sent to the preferences.
bool CompileDriver::compilerFound() {
  if (!fenixProgram(FenixTool::Compiler, host_.settings(), host_.project()).isEmpty()) return true;
  host_.ui().message(QStringLiteral("Fenix Directory is not configured or not exists!"));
  return false;
}

bool CompileDriver::saveBeforeCompiling(SourceDocument& document) {
  if (readSaveOnExecute()) {
    for (SourceDocument* open : host_.openSourceDocuments()) open->SaveDocument(false);
    return true;
  }
  if (!document.IsDirty()) return true;
  const MsgResult answer = host_.ui().message(QStringLiteral("Para compilar el proyecto debe guardarlo antes."),
                                              MsgIcon::Information, MsgButtons::OkCancel,
                                              QStringLiteral("Complile"));
  return answer == MsgResult::Ok && document.SaveDocument(false);
}

void CompileDriver::onCompilerFinished(const QString& output, bool stopped) {
  setBusy(false);
  host_.setCompileOutput(output);
  emit compilerFinished();
  const Compiled done = std::exchange(pending_, nullptr);
  const QString sourceFile = sourceFile_;
  if (stopped || Debuger(host_, output, sourceFile) || reportUnexpectedEnd(output)) {
    done(false, sourceFile);
    return;
  }
  done(placeCompiledFile(sourceFile), sourceFile);
}

// A compiler killed by a signal, or one that failed without an error line
// and without saying it wrote the program, left nothing to run. (Builds
// from source exit with 1 after a good compilation: their summary counts.)
bool CompileDriver::reportUnexpectedEnd(const QString& output) {
  QString how;
  if (capture_.crashed())
    how = QStringLiteral("signal %1").arg(capture_.exitCode());
  else if (capture_.exitCode() != 0 && !reportsCompiledProgram(output))
    how = QStringLiteral("exit code %1").arg(capture_.exitCode());
  else
    return false;
  host_.ui().message(QStringLiteral("The compiler stopped unexpectedly (%1)").arg(how), MsgIcon::Critical);
  return true;
}

// Moves the compiled program into the project's compilation folder.
bool CompileDriver::placeCompiledFile(const QString& sourceFile) {
  const OptionalProject& project = project_;
  if (!project || project->compilationDir.isEmpty()) return true;
  const QString compiled = compiledFileOf(sourceFile, paths::folderOf(sourceFile));
  if (!QFileInfo::exists(compiled)) return false;
  const QString destination = compiledFileOf(sourceFile, outputFolder(sourceFile, project));
  if (sameFile(compiled, destination)) return true;
  return removeIfPresent(destination) && QFile::rename(compiled, destination);
}

// The game runs in the output folder; its two streams come to the IDE
// through game(), nothing is written beside it.
bool CompileDriver::startGame(const QString& sourceFile, const QStringList& gameArguments) {
  const OptionalProject& project = project_;
  const QString folder = outputFolder(sourceFile, project);
  const QString compiled = compiledFileOf(sourceFile, folder);
  if (!QFileInfo::exists(compiled)) {
    host_.ui().message(compiled + QLatin1String(" no found!"));
    return false;
  }
  if (fenixProgram(FenixTool::Interpreter, settings_, project).isEmpty()) {
    host_.ui().message(QStringLiteral("No Fenix interpreter was found: neither fxi nor fenix-fxi is in the Fenix "
                                      "folder or on PATH."),
                       MsgIcon::Critical);
    return false;
  }
  const FenixCommand command = interpreterCommand(settings_, project, compiled, gameArguments);
  if (const std::optional<QString> reason = game_.start(command.program, command.arguments, folder)) {
    host_.ui().message(QStringLiteral("The Fenix interpreter %1 could not be started: %2.").arg(command.program, *reason),
                       MsgIcon::Critical);
    return false;
  }
  return true;
}

void CompileDriver::setBusy(bool busy) {
  host_.setCompilerBusy(busy);
  emit busyChanged(busy);
}
