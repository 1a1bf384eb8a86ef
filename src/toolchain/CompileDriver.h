#pragma once

#include <QObject>
#include <functional>

#include "toolchain/ExecuteCapture.h"
#include "toolchain/GameProcess.h"
#include "toolchain/ToolchainSettings.h"

class SourceDocument;
class ToolchainHost;

// Compiles a source document with the Fenix compiler and runs the result with
// the interpreter. The compiler runs without blocking the window: the result
// arrives through a callback, and stop() ends a compiler that hangs. The game
// runs under game(), which hands on its output and ends it when asked.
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
  // Compiles, then starts the interpreter with `gameArguments` after the
  // compiled program; succeeds when the game was started. A game still
  // running is stopped first when the user agrees, else nothing happens.
  void run(SourceDocument* document, Done done, const QStringList& gameArguments = {});
  // Ends a running compiler; the compilation then fails with its output so far.
  void stop() { capture_.stop(); }

  GameProcess& game() { return game_; }

 signals:
  void busyChanged(bool busy);
  // The compiler has ended (its output is complete), also after an error.
  void compilerFinished();

 private:
  using Compiled = std::function<void(bool succeeded, const QString& sourceFile)>;

  void startCompile(SourceDocument* document, Compiled done);
  bool compilerFound();
  bool stopRunningGame();
  bool saveBeforeCompiling(SourceDocument& document);
  void onCompilerFinished(const QString& output, bool stopped);
  bool reportUnexpectedEnd(const QString& output);
  bool placeCompiledFile(const QString& sourceFile);
  bool startGame(const QString& sourceFile, const QStringList& gameArguments);
  void setBusy(bool busy);

  ToolchainHost& host_;
  ExecuteCapture capture_;
  GameProcess game_;
  QString sourceFile_;
  FenixSettings settings_;
  OptionalProject project_;
  Compiled pending_;
};

// The compiled program of a source: its folder, its name without the last
// extension, and ".dcb".
QString compiledFileOf(const QString& sourceFile, const QString& folder);
