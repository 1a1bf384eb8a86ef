// The toolchain driven with the real Fenix compiler and interpreter found on
// this machine (Debian's fenix-fxc/fenix-fxi through PATH, with no Fenix
// folder set, as a new user has them). Skipped, saying why, where none is
// installed; CI installs Debian's through scripts/install-deps.sh.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "support/RealFenix.h"
#include "support/TempProgramFolder.h"
#include "toolchain/CompileDriver.h"
#include "toolchain/CompilerDiagnostics.h"
#include "toolchain/FakeHost.h"

namespace {

// Compiles and runs through the installed compiler and interpreter: SetUp skips when none is found
// and clears FenixPath so the tools are looked up through PATH. The game's output is split into
// output or errors by stream, and the ended signal's GameEnd is kept. The connections use context
// as receiver, so they go away when context is destroyed.
class RealToolchainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fenix = realFenix();
    if (!fenix) GTEST_SKIP() << kNoRealFenix;
    host.fenix.FenixPath.clear();
    host.fenix.Debug = true;
    QObject::connect(&driver.game(), &GameProcess::output, &context,
                     [this](GameProcess::Stream stream, const QByteArray& bytes) {
                       (stream == GameProcess::Stream::Output ? output : errors) += bytes;
                     });
    QObject::connect(&driver.game(), &GameProcess::ended, &context, [this](const GameEnd& e) { end = e; });
  }

  // Writes the text under game/ and registers it with one line per newline plus one. For example,
  // "program game;\nbegin\n  say(1);\n" has three newlines, so it has four lines, the last one
  // empty.
  FakeDocument* source(const QString& name, const QByteArray& text) {
    home.write("game/" + name, text);
    return host.addDocument(home.file("game/" + name), int(text.count('\n')) + 1);
  }
  // The callback writes through a shared pointer, so the slot it fills is still alive even if it
  // runs after await has returned. An empty optional means done had not been called by the time
  // waitUntil returned.
  std::optional<bool> await(const std::function<void(CompileDriver::Done)>& operation) {
    auto result = std::make_shared<std::optional<bool>>();
    operation([result](bool succeeded) { *result = succeeded; });
    waitUntil([&] { return result->has_value(); });
    return *result;
  }
  std::optional<bool> compile(FakeDocument* document) {
    return await([&](CompileDriver::Done done) { driver.compile(document, done); });
  }
  // Waits for the game's end only when run reported a start, and returns that start result rather
  // than the exit code.
  std::optional<bool> runToEnd(FakeDocument* document) {
    const std::optional<bool> started = await([&](CompileDriver::Done done) { driver.run(document, done); });
    if (started == true) waitUntil([&] { return end.has_value(); });
    return started;
  }
  QStringList filesIn(const QString& folder) const { return QDir(home.file(folder)).entryList(QDir::Files); }

  std::optional<RealFenix> fenix;
  TempProgramFolder home;
  FakeHost host;
  CompileDriver driver{host};
  QObject context;
  QByteArray output;
  QByteArray errors;
  std::optional<GameEnd> end;
};

TEST_F(RealToolchainTest, AGoodProgramCompilesRunsAndItsSayOutputArrives) {
  FakeDocument* hello = source("hello.prg", "program hello;\nbegin\n  say(\"hello world\");\nend\n");
  EXPECT_EQ(runToEnd(hello), true) << host.compileOutput.toStdString();
  // The Debian build prints "hello.dcb saved"; other builds are only expected to name the file.
  EXPECT_TRUE(host.compileOutput.contains(fenix->debianBuild ? "hello.dcb saved" : "hello.dcb"))
      << host.compileOutput.toStdString();
  EXPECT_TRUE(host.script.shown().isEmpty());
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(output, "hello world\n");
  EXPECT_EQ(errors, "");
  EXPECT_EQ(end->text(), "Game ended (exit code 0)");
  // The compiled program is the only file added beside the source.
  EXPECT_EQ(filesIn("game"), (QStringList{"hello.dcb", "hello.prg"})) << "nothing but the .dcb is written";
}

TEST_F(RealToolchainTest, ARuntimeErrorArrivesOnTheErrorStreamWithExitCode1) {
  FakeDocument* divide = source("divide.prg", "program divide;\nprivate a = 0;\nbegin\n  say(1 / a);\nend\n");
  EXPECT_EQ(runToEnd(divide), true) << host.compileOutput.toStdString();
  ASSERT_TRUE(end.has_value());
  // A division by zero at run time is reported by the interpreter on its error stream, not on its
  // output.
  EXPECT_TRUE(errors.startsWith("Error: ")) << errors.toStdString();
  EXPECT_EQ(end->text(), "Game ended (exit code 1)");
}

TEST_F(RealToolchainTest, AnErrorInAnIncludeOpensTheIncludeAtTheLine) {
  home.write("game/inc/enemy.inc", "process enemy()\nbegin\n  say(nothing_here);\nend\n");
  FakeDocument* game = source("game.prg", "program game;\ninclude \"inc/enemy.inc\";\nbegin\n  enemy();\nend\n");
  EXPECT_EQ(compile(game), false);
  ASSERT_EQ(host.script.messages().size(), 1) << host.compileOutput.toStdString();
  EXPECT_TRUE(host.script.messages().first().startsWith("Error in file ")) << host.script.messages().first().toStdString();
  ASSERT_EQ(host.opened, QStringList{home.file("game/inc/enemy.inc")});
  // Highlight lines count from zero: the undeclared name is on the include's third line, so the
  // value is 2. The program that includes it stays unmarked at -1.
  EXPECT_EQ(host.documents.back()->highlighted, 2);
  EXPECT_EQ(game->highlighted, -1);
}

TEST_F(RealToolchainTest, AMissingIncludeIsShownAtItsIncludeLine) {
  FakeDocument* game = source("game.prg", "program game;\n\ninclude \"nothere.inc\";\nbegin\nend\n");
  EXPECT_EQ(compile(game), false);
  ASSERT_EQ(host.script.messages().size(), 1) << host.compileOutput.toStdString();
  EXPECT_TRUE(host.script.messages().first().contains("nothere.inc")) << host.script.messages().first().toStdString();
  EXPECT_TRUE(host.script.messages().first().endsWith("file not found"));
  // The include is on the third line, after an empty one, so the zero-based highlight is 2.
  EXPECT_EQ(game->highlighted, 2);
}

TEST_F(RealToolchainTest, AMissingEndMarksTheLastLine) {
  FakeDocument* game = source("game.prg", "program game;\nbegin\n  say(1);\n");
  EXPECT_EQ(compile(game), false);
  ASSERT_EQ(host.script.messages().size(), 1) << host.compileOutput.toStdString();
  EXPECT_EQ(findCompilerError(host.compileOutput, game->file)->lineNumber, 0);
  EXPECT_EQ(game->highlighted, game->lines - 1);
}

// The 2004 games wrote their includes as Windows paths; the compiler reads
// the file of that name in the program's folder.
TEST_F(RealToolchainTest, AnIncludeNamedByAWindowsPathCompilesFromTheProgramsFolder) {
  home.write("game/engine.inc", "function engine()\nbegin\n  return 42;\nend\n");
  FakeDocument* game =
      source("game.prg", "program game;\ninclude \"C:\\Game\\engine.inc\";\nbegin\n  say(engine());\nend\n");
  EXPECT_EQ(runToEnd(game), true) << host.compileOutput.toStdString();
  EXPECT_EQ(output, "42\n");

  // An error inside it opens it at the line.
  end.reset();
  // compile reads the include from disk again, so rewriting it is enough to cause the error.
  home.write("game/engine.inc", "function engine()\nbegin\n  return nothing_here;\nend\n");
  EXPECT_EQ(compile(game), false);
  ASSERT_EQ(host.script.messages().size(), 1) << host.compileOutput.toStdString();
  // The message keeps the Windows path as written in the program, yet the file opened is the one
  // found by that name in the program's folder.
  EXPECT_TRUE(host.script.messages().first().contains("C:\\Game\\engine.inc"));
  ASSERT_EQ(host.opened, QStringList{home.file("game/engine.inc")});
  EXPECT_EQ(host.documents.back()->highlighted, 2);
}

}  // namespace
