/*
 * Checks three things: how compiler and interpreter command lines are built from the settings and
 * an optional project, how fxc and fxi are looked up in a folder and on PATH, and how project
 * paths, output folders and Config.ini are read. Each command is compared as display text, program
 * and argument list; the list is what the process receives. Where an installed compiler could
 * change the program found, PATH points at a folder that does not exist.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "support/ScopedEnvironment.h"
#include "support/TempProgramFolder.h"
#include "toolchain/CommandLines.h"
#include "toolchain/FenixPrograms.h"

namespace {

struct CommandCase {
  const char* name;
  FenixSettings settings;
  OptionalProject project;
  QString expectedText;
  QStringList expectedArguments;
};

// The project file lies in /games/shooter, so the project's relative paths resolve against that
// folder; for example, "bin" becomes "/games/shooter/bin".
ToolchainProject projectWith(const QString& arguments, bool useOtherFenix = false, const QString& fenixDir = {}) {
  ToolchainProject project;
  project.filename = "/games/shooter/shooter.cvp";
  project.compilerArguments = arguments;
  project.useOtherFenix = useOtherFenix;
  project.fenixDir = fenixDir;
  return project;
}

// No Fenix installed on PATH: the commands name the plain programs of the folder.
const QByteArray kNoFenixOnPath = "/nonexistent";

TEST(CommandLinesTest, CompilerLineIsBuiltThenSplitKeepingProgramAndSourceWhole) {
  ScopedEnvironmentVariable path("PATH", kNoFenixOnPath);
  const QString source = "/games/my game/main.prg";
  // FenixSettings is filled by position: folder, Debug, Filter, DoubleBuffer. The interpreter
  // cases below show this by the option each flag adds.
  const FenixSettings debugOn{"/opt/fenix", true, false, false};
  const FenixSettings debugOff{"/opt/fenix", false, false, false};
  const CommandCase cases[] = {
      {"debug on", debugOn, std::nullopt, "/opt/fenix/fxc  -g \"/games/my game/main.prg\"", {"-g", source}},
      {"debug off", debugOff, std::nullopt, "/opt/fenix/fxc \"/games/my game/main.prg\"", {source}},
      {"project arguments win over debug", debugOn, projectWith("-x"),
       "/opt/fenix/fxc  -x \"/games/my game/main.prg\"", {"-x", source}},
      {"quoted project argument", debugOff, projectWith("-i \"inc dir\" -a"),
       "/opt/fenix/fxc  -i \"inc dir\" -a \"/games/my game/main.prg\"", {"-i", "inc dir", "-a", source}},
      {"empty project arguments fall back to debug", debugOn, projectWith(""),
       "/opt/fenix/fxc  -g \"/games/my game/main.prg\"", {"-g", source}},
      {"project's own Fenix", debugOff, projectWith("", true, "/other fenix"),
       "/other fenix/fxc \"/games/my game/main.prg\"", {source}},
      {"own Fenix unused when empty", debugOff, projectWith("", true, ""),
       "/opt/fenix/fxc \"/games/my game/main.prg\"", {source}},
      {"own Fenix unused when not asked", debugOff, projectWith("", false, "/other"),
       "/opt/fenix/fxc \"/games/my game/main.prg\"", {source}},
  };
  for (const CommandCase& c : cases) {
    const FenixCommand command = compilerCommand(c.settings, c.project, source);
    EXPECT_EQ(command.text, c.expectedText) << c.name;
    // The expected program is cut from the expected text, up to and including "/fxc". indexOf
    // finds where "/fxc" starts, and 4 more characters take it in, giving "/other fenix/fxc" from
    // "/other fenix/fxc \"/games/my game/main.prg\"".
    EXPECT_EQ(command.program, c.expectedText.left(c.expectedText.indexOf("/fxc") + 4)) << c.name;
    EXPECT_EQ(command.arguments, c.expectedArguments) << c.name;
  }
}

TEST(CommandLinesTest, InterpreterOptionsComeDoubleBufferFirst) {
  ScopedEnvironmentVariable path("PATH", kNoFenixOnPath);
  const QString dcb = "/g/bin/game.dcb";
  // Debug adds nothing to the interpreter. In the last row the project's "-g" is not passed
  // either, while the project's own folder still chooses the fxi that runs.
  const CommandCase cases[] = {
      {"none", {"/f", true, false, false}, std::nullopt, "/f/fxi \"/g/bin/game.dcb\"", {dcb}},
      {"filter", {"/f", false, true, false}, std::nullopt, "/f/fxi  -f \"/g/bin/game.dcb\"", {"-f", dcb}},
      {"double buffer", {"/f", false, false, true}, std::nullopt, "/f/fxi  -b \"/g/bin/game.dcb\"", {"-b", dcb}},
      {"both", {"/f", false, true, true}, std::nullopt, "/f/fxi  -b  -f \"/g/bin/game.dcb\"", {"-b", "-f", dcb}},
      {"project's own Fenix", {"/f", false, false, false}, projectWith("-g", true, "/o"),
       "/o/fxi \"/g/bin/game.dcb\"", {dcb}},
  };
  for (const CommandCase& c : cases) {
    const FenixCommand command = interpreterCommand(c.settings, c.project, dcb);
    EXPECT_EQ(command.text, c.expectedText) << c.name;
    EXPECT_EQ(command.arguments, c.expectedArguments) << c.name;
  }
}

TEST(CommandLinesTest, AQuoteInTheFileNameAddsNoArgument) {
  // The quotes inside the name would split it into three words if the text were parsed again; the
  // argument list must still hold the one path.
  const QString source = "/g/a\" -s \"evil.prg";
  const FenixCommand command = compilerCommand({"/f", false, false, false}, std::nullopt, source);
  EXPECT_EQ(command.arguments, QStringList{source});
}

// Builds from source are fxc/fxi, Debian's package installs fenix-fxc and
// fenix-fxi on PATH: the Fenix folder is searched first, then PATH.
TEST(FenixProgramsTest, TheFenixFolderFirstThenPathEachUnderBothNames) {
  QTemporaryDir dir;
  // Creates an empty file, making its folders first. Without `executable` it is not given the
  // execute bit.
  const auto program = [&](const QString& name, bool executable = true) {
    QDir().mkpath(QFileInfo(dir.filePath(name)).path());
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    if (executable) file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  };
  const QString folder = dir.filePath("fenix");
  const QString path = dir.filePath("bin1") + ':' + dir.filePath("bin2");
  QDir().mkpath(folder);
  const auto compiler = [&] { return findFenixProgram(FenixTool::Compiler, folder, path); };
  const auto interpreter = [&] { return findFenixProgram(FenixTool::Interpreter, folder, path); };

  EXPECT_EQ(compiler(), "");
  // Both links point at files that do not exist, so each names a program that cannot be run.
  QFile::link(dir.filePath("nowhere/fxc"), dir.filePath("fenix/fxc"));
  QFile::link(dir.filePath("nowhere/fenix-fxc"), dir.filePath("bin1/fenix-fxc"));
  program("bin1/fxc", false);  // not executable: no program on PATH
  EXPECT_EQ(compiler(), "") << "a broken link or a plain file on PATH is no compiler";
  program("bin2/fenix-fxc");
  EXPECT_EQ(compiler(), dir.filePath("bin2/fenix-fxc"));
  program("bin2/fxc");
  EXPECT_EQ(compiler(), dir.filePath("bin2/fxc")) << "fxc comes before fenix-fxc on PATH";
  // This file is not executable yet is found: in the compiler folder a file counts without the
  // execute bit, unlike on PATH, and the folder is searched before PATH.
  program("fenix/fenix-fxc", false);
  EXPECT_EQ(compiler(), dir.filePath("fenix/fenix-fxc")) << "the Fenix folder comes before PATH";
  // fxc.exe in the folder comes before fenix-fxc there, and the broken fxc link is passed over.
  program("fenix/fxc.exe");
  EXPECT_EQ(compiler(), dir.filePath("fenix/fxc.exe"));
  QFile::remove(dir.filePath("fenix/fxc"));
  program("fenix/fxc");
  EXPECT_EQ(compiler(), dir.filePath("fenix/fxc"));
  // A folder that does not exist falls through to PATH. With neither a folder nor a PATH, nothing
  // is found and the result is empty.
  EXPECT_EQ(findFenixProgram(FenixTool::Compiler, dir.filePath("missing"), path), dir.filePath("bin2/fxc"));
  EXPECT_EQ(findFenixProgram(FenixTool::Compiler, "", ""), "");

  QDir().mkpath(dir.filePath("fenix/fxi"));  // a folder is no program
  program("bin1/fenix-fxi");
  EXPECT_EQ(interpreter(), dir.filePath("bin1/fenix-fxi"));
  program("fenix/fxi.exe");
  EXPECT_EQ(interpreter(), dir.filePath("fenix/fxi.exe"));
}

TEST(FenixProgramsTest, CommandsUseTheProgramFoundAndThePlainNameWhenNoneIs) {
  QTemporaryDir dir;
  // PATH holds only an empty temporary folder, so the configured folder decides. With no folder
  // configured, the bare name "fxc" is used.
  ScopedEnvironmentVariable path("PATH", QFile::encodeName(dir.path()));
  const FenixSettings settings{"/opt/fenix", false, false, false};
  EXPECT_EQ(compilerCommand(settings, std::nullopt, "/g/a.prg").program, "/opt/fenix/fxc");
  EXPECT_EQ(compilerCommand({}, std::nullopt, "/g/a.prg").program, "fxc");
  QFile program(dir.filePath("fenix-fxi"));
  ASSERT_TRUE(program.open(QIODevice::WriteOnly));
  program.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
  // Extra arguments follow the .dcb in the argument list, and the text quotes every argument, with
  // spaces or without.
  const FenixCommand command = interpreterCommand(settings, std::nullopt, "/g/a.dcb", {"--level", "two words"});
  EXPECT_EQ(command.program, dir.filePath("fenix-fxi"));
  EXPECT_EQ(command.arguments, (QStringList{"/g/a.dcb", "--level", "two words"}));
  EXPECT_EQ(command.text, dir.filePath("fenix-fxi") + " \"/g/a.dcb\" \"--level\" \"two words\"");
}

TEST(ToolchainSettingsTest, ProjectPathsAndOutputFolder) {
  ToolchainProject project = projectWith("");
  EXPECT_EQ(project.absolutePath("bin"), "/games/shooter/bin");
  // Backslashes become slashes, and a leading one still counts as inside the project folder,
  // unlike a path starting with "/".
  EXPECT_EQ(project.absolutePath("\\src\\a.prg"), "/games/shooter/src/a.prg");
  EXPECT_EQ(project.absolutePath("/elsewhere/bin"), "/elsewhere/bin");
  // The output folder is the source's folder unless the project sets compilationDir, which is then
  // resolved against the project folder.
  EXPECT_EQ(outputFolder("/games/shooter/src/a.prg", std::nullopt), "/games/shooter/src");
  EXPECT_EQ(outputFolder("/games/shooter/src/a.prg", project), "/games/shooter/src");
  project.compilationDir = "bin";
  EXPECT_EQ(outputFolder("/games/shooter/src/a.prg", project), "/games/shooter/bin");
}

TEST(ToolchainSettingsTest, SettingsFromConfigIni) {
  TempProgramFolder home;
  // With no Config.ini in the temporary folder, every setting takes its default: no path, Debug
  // on, and Filter, DoubleBuffer and SaveOnExecute off.
  FenixSettings settings = readFenixSettings();
  EXPECT_EQ(settings.FenixPath, "");
  EXPECT_TRUE(settings.Debug);
  EXPECT_FALSE(settings.Filter || settings.DoubleBuffer);
  EXPECT_FALSE(readSaveOnExecute());

  // Section and key names match in any case and the value is trimmed. "no" reads false, while
  // "TRUE", "2" and "-1" all read true.
  home.write("Config.ini", "[run]\r\nfenixpath = /opt/fenix 0.93 \r\nDebug=no\r\nFilter=TRUE\r\n"
                           "DoubleBuffer=2\r\nSaveOnExecute=-1\r\n");
  settings = readFenixSettings();
  EXPECT_EQ(settings.FenixPath, "/opt/fenix 0.93");
  EXPECT_FALSE(settings.Debug);
  EXPECT_TRUE(settings.Filter && settings.DoubleBuffer);
  EXPECT_TRUE(readSaveOnExecute());
}

}  // namespace
