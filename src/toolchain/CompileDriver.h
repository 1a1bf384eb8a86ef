#pragma once

#include <QObject>
#include <functional>

#include "toolchain/ExecuteCapture.h"
#include "toolchain/ToolchainSettings.h"

class SourceDocument;
class ToolchainHost;

// Compiles a source document with the Fenix compiler and runs the result with
// the interpreter. The compiler runs without blocking the window: the result
// arrives through a callback, and stop() ends a compiler that hangs.
class CompileDriver : public QObject {
  Q_OBJECT
 public:
  // Called once with the outcome; may be called before compile() or run()
  // returns when a step before the compiler already fails.
  using Done = std::function<void(bool succeeded)>;

  explicit CompileDriver(ToolchainHost& host, QObject* parent = nullptr);

  bool isBusy() const { return capture_.isRunning(); }
  // Succeeds when no error was found and the compiled program is where it belongs.
  void compile(SourceDocument* document, Done done);
  // Compiles, then starts the interpreter detached; succeeds when it was started.
  void run(SourceDocument* document, Done done);
  // Ends a running compiler; the compilation then fails with its output so far.
  void stop() { capture_.stop(); }

 signals:
  void busyChanged(bool busy);
  // The compiler has ended (its output is complete), also after an error.
  void compilerFinished();
  // The interpreter was started: its output begins to arrive.
  void interpreterStarted();

 private:
  using Compiled = std::function<void(bool succeeded, const QString& sourceFile)>;

  void startCompile(SourceDocument* document, Compiled done);
  bool fenixFolderConfigured();
  bool saveBeforeCompiling(SourceDocument& document);
  void onCompilerFinished(const QString& output, bool stopped);
  bool placeCompiledFile(const QString& sourceFile);
  bool startInterpreter(const QString& sourceFile);
  void setBusy(bool busy);

  ToolchainHost& host_;
  ExecuteCapture capture_;
  QString sourceFile_;
  FenixSettings settings_;
  OptionalProject project_;
  Compiled pending_;
};

// The compiled program of a source: its folder, its name without the last
// extension, and ".dcb".
QString compiledFileOf(const QString& sourceFile, const QString& folder);
