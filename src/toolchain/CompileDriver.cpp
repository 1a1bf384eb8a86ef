#include "toolchain/CompileDriver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "base/Paths.h"
#include "base/UserInterface.h"
#include "toolchain/CommandLines.h"
#include "toolchain/CompilerDiagnostics.h"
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
  connect(&capture_, &ExecuteCapture::outputChanged, this, [this](const QString& text) { host_.setCompileOutput(text); });
  connect(&capture_, &ExecuteCapture::finished, this, &CompileDriver::onCompilerFinished);
}

void CompileDriver::compile(SourceDocument* document, Done done) {
  startCompile(document, [done](bool succeeded, const QString&) { done(succeeded); });
}

void CompileDriver::run(SourceDocument* document, Done done) {
  startCompile(document, [this, done](bool succeeded, const QString& sourceFile) {
    done(succeeded && startInterpreter(sourceFile));
  });
}

void CompileDriver::startCompile(SourceDocument* document, Compiled done) {
  if (!document || isBusy() || !fenixFolderConfigured() || !saveBeforeCompiling(*document)) {
    done(false, {});
    return;
  }
  const QString sourceFile = document->fileName();
  const QString folder = paths::folderOf(sourceFile);
  if (sourceFile.isEmpty() || !removeIfPresent(compiledFileOf(sourceFile, folder))) {
    done(false, sourceFile);
    return;
  }
  // The settings and the project as they were when the compilation started;
  // the user may change them while the compiler runs.
  settings_ = host_.settings();
  project_ = host_.project();
  const FenixCommand command = compilerCommand(settings_, project_, sourceFile);
  sourceFile_ = sourceFile;
  pending_ = std::move(done);
  host_.setCompileOutput(QString());
  setBusy(true);
  capture_.start(command.program, command.arguments, folder);
}

bool CompileDriver::fenixFolderConfigured() {
  const QString folder = host_.settings().FenixPath;
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) return true;
  host_.ui().message(QStringLiteral("Fenix Directory is not configured or not exists!"));
  return false;
}

bool CompileDriver::saveBeforeCompiling(SourceDocument& document) {
  if (readSaveOnExecute()) {
    for (SourceDocument* open : host_.openSourceDocuments()) open->saveDocument();
    return true;
  }
  if (!document.isDirty()) return true;
  const MsgResult answer = host_.ui().message(QStringLiteral("Para compilar el proyecto debe guardarlo antes."),
                                              MsgIcon::Information, MsgButtons::OkCancel,
                                              QStringLiteral("Complile"));
  return answer == MsgResult::Ok && document.saveDocument();
}

void CompileDriver::onCompilerFinished(const QString& output, bool stopped) {
  setBusy(false);
  host_.setCompileOutput(output);
  emit compilerFinished();
  const Compiled done = std::exchange(pending_, nullptr);
  const QString sourceFile = sourceFile_;
  if (stopped || Debuger(host_, output, sourceFile)) {
    done(false, sourceFile);
    return;
  }
  done(placeCompiledFile(sourceFile), sourceFile);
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

// The interpreter runs on its own; its two streams land in stdout.txt and
// stderr.txt of its working folder, where the Debug and Errors panels read them.
bool CompileDriver::startInterpreter(const QString& sourceFile) {
  const OptionalProject& project = project_;
  const QString folder = outputFolder(sourceFile, project);
  const QString compiled = compiledFileOf(sourceFile, folder);
  if (!QFileInfo::exists(compiled)) {
    host_.ui().message(compiled + QLatin1String(" no found!"));
    return false;
  }
  const FenixCommand command = interpreterCommand(settings_, project, compiled);
  QProcess interpreter;
  interpreter.setProgram(command.program);
  interpreter.setArguments(command.arguments);
  interpreter.setWorkingDirectory(folder);
  interpreter.setStandardInputFile(QProcess::nullDevice());
  interpreter.setStandardOutputFile(folder + QLatin1String("/stdout.txt"));
  interpreter.setStandardErrorFile(folder + QLatin1String("/stderr.txt"));
  interpreter.startDetached();
  emit interpreterStarted();
  return true;
}

void CompileDriver::setBusy(bool busy) {
  host_.setCompilerBusy(busy);
  emit busyChanged(busy);
}
