// Reading a background check's compiler output: which real file and line to
// mark, what to underline, and when there is no verdict.
#include <gtest/gtest.h>

#include <QDir>

#include "support/TempProgramFolder.h"
#include "toolchain/CheckFinding.h"
#include "toolchain/ShadowProgram.h"

namespace {

TEST(CheckFindingTest, TheOffendingTokenAndWhatToUnderline) {
  struct Case {
    const char* message;
    const char* line;
    const char* token;
    int from, to;
  };
  const Case cases[] = {
      {"Unknown identifier (\"FOO\")", "  x = foo + food;", "FOO", 6, 9},
      // A word only as a whole word: "a" of "a = aa" is the first, not inside "aa".
      {"Unknown identifier (\"A\")", "  aa = a;", "A", 7, 8},
      {"';' expected (\"END\")", "end", "END", 0, 3},
      {"Unknown identifier (\";\")", "  a = 3 +;", ";", 9, 10},
      {"Parameter count (12)", "  f(12);", "12", 4, 6},
      {"Token with parentheses (\"(\")", "  f((1);", "(", 3, 4},
      // (EOF), a token not on the line, no token: the line's text without its blanks.
      {"END expected (EOF)", "  frame;  ", "", 2, 8},
      {"Unknown identifier (\"BAR\")", "\tx = 1;", "BAR", 1, 7},
      {"Something odd", "   ", "", 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const QString token = offendingToken(QString::fromUtf8(c.message));
    EXPECT_EQ(token, QString::fromUtf8(c.token));
    EXPECT_EQ(errorSpan(QString::fromUtf8(c.line), token), std::make_pair(c.from, c.to));
  }
}

class CheckOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home.write("game/main.prg", "program main;\ninclude \"sub/engine.inc\";\ninclude \"missing.inc\";\nbegin\n  x = 1;\n\n  \n");
    home.write("game/sub/engine.inc", "global\n  int a\nend\n");
    QDir().mkpath(home.file("check"));
    shadow = std::get<ShadowProgram>(buildShadowProgram({home.file("game/main.prg"), {}}, home.file("check")));
  }
  TempProgramFolder home;
  ShadowProgram shadow;
};

TEST_F(CheckOutputTest, ErrorsAreNamedByTheirRealFilesInBothDialects) {
  struct Case {
    QString output;
    QString file;  // relative to the game's folder
    int line;
    QString message;
    QString token;
    QString text = {};  // the compiler's line with the copy's paths made real, when it names the copy
  };
  const QString banner = "Fenix 0.92 FXC - Copyright (C) 1999 Jose Luis Cebrian Pague\n\n";
  const QList<Case> cases = {
      // Debian's: the path as given, quoted; here the copy's absolute path.
      {banner + "Error in file '" + shadow.mainSource + "' at line 5: Unknown identifier (\"X\")\n", "main.prg", 5,
       "Unknown identifier (\"X\")", "X",
       "Error in file '" + home.file("game/main.prg") + "' at line 5: Unknown identifier (\"X\")"},
      // An include, named as its INCLUDE wrote it, relative to the program's folder.
      {banner + "Error in file 'sub/engine.inc' at line 3: ';' expected (\"END\")\n", "sub/engine.inc", 3,
       "';' expected (\"END\")", "END"},
      // The 0.93 dialect: unquoted, on standard output with a Spanish summary.
      {"FXC 0.93\r\nError in file sub/engine.inc at line 2: Unknown identifier (\"INT\")\r\n", "sub/engine.inc", 2,
       "Unknown identifier (\"INT\")", "INT"},
      // A missing END is reported at line 0; a line past the end: the last line with text.
      {"Error in file '" + shadow.mainSource + "' at line 0: END expected (EOF)\n", "main.prg", 5,
       "END expected (EOF)", ""},
      {"Error in file 'sub/engine.inc' at line 99: END expected (EOF)\n", "sub/engine.inc", 3, "END expected (EOF)", ""},
      // A missing include: its INCLUDE line, the name underlined.
      {banner + "'missing.inc': file not found\n", "main.prg", 3, "'missing.inc': file not found", "missing.inc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output.toStdString());
    const CheckFinding finding = readCheckOutput(c.output, shadow, true);
    EXPECT_EQ(finding.kind, CheckFinding::Kind::Error);
    EXPECT_EQ(finding.file, home.file("game/" + c.file));
    EXPECT_EQ(finding.line, c.line);
    EXPECT_EQ(finding.message, c.message);
    EXPECT_EQ(finding.token, c.token);
    if (!c.text.isEmpty()) EXPECT_EQ(finding.text, c.text);
  }
}

TEST_F(CheckOutputTest, NoErrorPassesOnlyWhenTheProgramWasCompiled) {
  EXPECT_EQ(readCheckOutput("File main.dcb saved (12011 bytes):\n", shadow, true).kind, CheckFinding::Kind::Passed);
  // A compiler that crashed or could not start said nothing about the program.
  const CheckFinding crashed = readCheckOutput("", shadow, false);
  EXPECT_EQ(crashed.kind, CheckFinding::Kind::NotChecked);
  EXPECT_EQ(crashed.note, "main.prg was not checked: the compiler ended without a verdict");
  EXPECT_EQ(readCheckOutput("Error: CreateProcess failed. 2", shadow, false).note,
            "main.prg was not checked: the compiler ended without a verdict (Error: CreateProcess failed. 2)");
}

}  // namespace
