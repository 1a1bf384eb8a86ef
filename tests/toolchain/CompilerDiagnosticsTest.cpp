#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "toolchain/CompilerDiagnostics.h"
#include "toolchain/FakeHost.h"
#include "toolchain/OutputText.h"

namespace {

// Start-up text with CRLF line ends and UTF-8 bytes. It holds no error, so on its own it must
// yield nothing, and placed before an error it shows that banner lines are skipped.
const char* kBanner =
    "FXC 0.93 (2005/03/27) - Copyright (C) 1999 Jos\xc3\xa9 Luis Cebri\xc3\xa1n\r\n"
    "Fenix comes with ABSOLUTELY NO WARRANTY; see COPYING for details\r\n";

TEST(CompilerDiagnosticsTest, ReadsTheFirstErrorLine) {
  const QString source = "/g/game.prg";
  // Each case gives the raw output, the expected trimmed error line, the resolved path (empty when
  // none is read) and the line number (empty when it cannot be read).
  struct Case {
    const char* name;
    QString output;
    QString text;
    QString path;
    std::optional<int> line;
  };
  // Relative names are joined to the source's folder /g. An absolute name is kept, with
  // backslashes read as separators and .. collapsed, so /lib/a\..\b.inc gives /lib/b.inc. "Error
  // in file" matches in any case, but only a lower-case "at line" yields a path and number. A
  // colon in the message loses the number but keeps the path, 2.5 is expected as 2, and 40000 as
  // no number.
  const Case cases[] = {
      {"plain", QString(kBanner) + "Error in file game.prg at line 12: Unknown identifier (\"FOO\")\r\n",
       "Error in file game.prg at line 12: Unknown identifier (\"FOO\")", "/g/game.prg", 12},
      {"quoted path on LF lines", "  Error in file 'inc/x.inc' at line 3: Syntax error (EOF)  \n",
       "Error in file 'inc/x.inc' at line 3: Syntax error (EOF)", "/g/inc/x.inc", 3},
      {"absolute and backslashed", "Error in file /lib/a\\..\\b.inc at line 4: x\r\n",
       "Error in file /lib/a\\..\\b.inc at line 4: x", "/lib/b.inc", 4},
      {"missing END", "Error in file game.prg at line 0: Unexpected end of file (EOF)",
       "Error in file game.prg at line 0: Unexpected end of file (EOF)", "/g/game.prg", 0},
      {"only the first of two", "Error in file a.prg at line 1: x\r\nError in file b.prg at line 2: y",
       "Error in file a.prg at line 1: x", "/g/a.prg", 1},
      {"capital words", "ERROR IN FILE game.prg at line 7: x", "ERROR IN FILE game.prg at line 7: x",
       "/g/game.prg", 7},
      {"capital at line", "ERROR IN FILE game.prg AT LINE 7: x", "ERROR IN FILE game.prg AT LINE 7: x", "",
       std::nullopt},
      {"no line", "Error in file game.prg: broken", "Error in file game.prg: broken", "", std::nullopt},
      {"colon in the message", "Error in file game.prg at line 5: Unknown (\"a:b\")",
       "Error in file game.prg at line 5: Unknown (\"a:b\")", "/g/game.prg", std::nullopt},
      {"fraction rounds", "Error in file game.prg at line 2.5: x", "Error in file game.prg at line 2.5: x",
       "/g/game.prg", 2},
      {"beyond 16 bits", "Error in file game.prg at line 40000: x", "Error in file game.prg at line 40000: x",
       "/g/game.prg", std::nullopt},
  };
  for (const Case& c : cases) {
    // Every case must still find the line and report its text, even when the path or number cannot
    // be read.
    const std::optional<CompilerErrorLine> error = findCompilerError(c.output, source);
    ASSERT_TRUE(error) << c.name;
    EXPECT_EQ(error->text, c.text) << c.name;
    EXPECT_EQ(error->path, c.path) << c.name;
    EXPECT_EQ(error->lineNumber, c.line) << c.name;
  }
  // Banner-only and empty output have no error line at all, so the optional is empty.
  EXPECT_FALSE(findCompilerError(kBanner, source));
  EXPECT_FALSE(findCompilerError("", source));
}

TEST(CompilerDiagnosticsTest, ReadsAMissingFileLine) {
  // The text is the trimmed line. The name is what comes before the colon, with surrounding quotes
  // and spaces removed and inner spaces and backslashes kept. The phrase matches in any case.
  struct Case {
    const char* output;
    const char* text;
    const char* name;
  };
  for (const Case& c : {Case{"FXC 0.93\r\nnothere.inc: file not found\r\n", "nothere.inc: file not found", "nothere.inc"},
                        Case{" 'inc\\a b.inc' : FILE NOT FOUND ", "'inc\\a b.inc' : FILE NOT FOUND", "inc\\a b.inc"}}) {
    const std::optional<MissingFileLine> missing = findMissingFile(c.output);
    ASSERT_TRUE(missing) << c.output;
    EXPECT_EQ(missing->text, c.text);
    EXPECT_EQ(missing->name, c.name);
  }
  // An empty name, or a line that merely ends in a colon, gives no result.
  EXPECT_FALSE(findMissingFile(": file not found"));
  EXPECT_FALSE(findMissingFile("Fichero game.dcb grabado (120 bytes):"));
}

// On disk the program folder holds game.prg (30 lines) and inc/enemy.inc (8 lines). game.prg is
// open as the compiled source, and other.prg is open only as a document and is never written.
// addDocument makes each new document active, so other is the active one after SetUp.
class DebugerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir(dir.path()).mkdir("inc");
    writeLines("game.prg", 30);
    writeLines("inc/enemy.inc", 8);
    source = host.addDocument(dir.filePath("game.prg"), 30);
    other = host.addDocument(dir.filePath("other.prg"), 5);
  }
  void writeLines(const QString& name, int count) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (int i = 0; i < count; ++i) file.write("x;\n");
  }
  // Runs the debugger on output as if it came from compiling game.prg, whose folder is where
  // relative error paths are looked up.
  bool debug(const QString& output) { return Debuger(host, output, source->file); }

  QTemporaryDir dir;
  FakeHost host;
  FakeDocument* source = nullptr;
  FakeDocument* other = nullptr;
};

TEST_F(DebugerTest, OutputWithoutAnErrorShowsNothing) {
  EXPECT_FALSE(debug(kBanner));
  EXPECT_TRUE(host.script.shown().isEmpty());
  EXPECT_EQ(source->highlighted, -1);
}

TEST_F(DebugerTest, MarksTheReportedLineOfTheCompiledDocument) {
  const QString line = "Error in file game.prg at line 12: Unknown identifier (\"FOO\")";
  EXPECT_TRUE(debug(QString(kBanner) + "  " + line + "\r\n"));
  EXPECT_EQ(source->goneTo, 11);
  EXPECT_EQ(source->highlighted, 11);
  ASSERT_EQ(host.script.shown().size(), 1);
  const auto& box = host.script.shown().first();
  EXPECT_EQ(box.text, line);
  EXPECT_EQ(box.icon, MsgIcon::None);
  EXPECT_EQ(box.buttons, MsgButtons::Ok);
  EXPECT_TRUE(box.title.isEmpty());
  // game.prg is already open, so no new document is opened.
  EXPECT_TRUE(host.opened.isEmpty());
}

TEST_F(DebugerTest, LinesOutsideTheFileSelectTheLastLine) {
  // 31 is past the 30 lines, and 0 and -3 come before the first. All three select index 29, the
  // last line.
  for (const char* reported : {"31", "0", "-3"}) {
    // Reset so that a highlight left by the previous round cannot satisfy the check.
    source->highlighted = -1;
    EXPECT_TRUE(debug(QString("Error in file game.prg at line %1: x (EOF)").arg(reported)));
    EXPECT_EQ(source->goneTo, 29) << reported;
    EXPECT_EQ(source->highlighted, 29) << reported;
  }
}

TEST_F(DebugerTest, OpensAnIncludedFileThatIsNotOpen) {
  EXPECT_TRUE(debug("Error in file 'inc/enemy.inc' at line 4: Syntax error (\";\")"));
  // OpenSource records the path in opened and appends the new document last, which is where it is
  // read back.
  ASSERT_EQ(host.opened, QStringList{dir.filePath("inc/enemy.inc")});
  FakeDocument* included = host.documents.back().get();
  EXPECT_EQ(included->highlighted, 3);
  EXPECT_EQ(source->highlighted, -1);
}

TEST_F(DebugerTest, FocusesAnIncludedFileThatIsOpen) {
  FakeDocument* included = host.addDocument(dir.filePath("inc/enemy.inc"), 8);
  // other is made active so that focusing the already open include shows as a change.
  host.active = other;
  EXPECT_TRUE(debug("Error in file inc/enemy.inc at line 2: x"));
  EXPECT_TRUE(host.opened.isEmpty());
  EXPECT_EQ(host.focused, included);
  EXPECT_EQ(included->highlighted, 1);
}

// Includes written on Windows name a drive path; the compiler reads the file
// of that name in the program's folder, and so must the error's file be found.
TEST_F(DebugerTest, AnIncludeNamedByAWindowsPathIsFoundInTheProgramsFolder) {
  writeLines("engine.inc", 100);
  const QString outputs[] = {
      "Error in file C:\\Development\\72HourGDC\\engine.inc at line 95: Unknown identifier (\"x\")",
      "Error in file 'C:\\Game\\engine.inc' at line 95: Unknown identifier (\";\")",
      "Error in file lib\\engine.inc at line 95: x",
  };
  for (const QString& output : outputs) {
    // Drops the include opened in the previous round, keeping game.prg and other.prg, so each
    // output must open it again.
    host.documents.resize(2);
    host.opened.clear();
    EXPECT_TRUE(debug(output)) << output.toStdString();
    ASSERT_EQ(host.opened, QStringList{dir.filePath("engine.inc")}) << output.toStdString();
    EXPECT_EQ(host.documents.back()->highlighted, 94);
    // All three names resolve to engine.inc in game.prg's folder, the same file Debuger opened: a
    // drive path, a quoted drive path and a relative backslashed path.
    EXPECT_EQ(findCompilerError(output, source->file)->path, dir.filePath("engine.inc"));
  }
}

TEST_F(DebugerTest, APathGarbledByTheLinesOtherTextIsReadTheOtherWay) {
  // A copy of enemy.inc (8 lines) under a name with a non-ASCII letter.
  ASSERT_TRUE(QFile(dir.filePath("inc/enemy.inc")).copy(dir.filePath(QString::fromUtf8("inc/ni\u00f1o.inc"))));
  // One line, two encodings: the path in UTF-8, the token in Latin-1.
  const QString output = decodeOutput("Error in file inc/ni\xc3\xb1o.inc at line 3: Unknown (\"Jos\xe9\")\n");
  EXPECT_TRUE(debug(output));
  ASSERT_EQ(host.opened, QStringList{dir.filePath(QString::fromUtf8("inc/ni\u00f1o.inc"))});
  EXPECT_EQ(host.documents.back()->highlighted, 2);
}

TEST_F(DebugerTest, ShowsTheLineEvenWhenNothingCanBeSelected) {
  // None of these can select a line, yet each is still shown: a file that is not there, an
  // upper-case AT LINE, no line, and a word in place of a number.
  const QString outputs[] = {"Error in file missing.inc at line 2: x", "ERROR IN FILE game.prg AT LINE 3: x",
                             "Error in file game.prg: x", "Error in file game.prg at line two: x"};
  for (const QString& output : outputs) {
    // Cleared each round so that messages hold only this output's box.
    host.script.clear();
    EXPECT_TRUE(debug(output)) << output.toStdString();
    EXPECT_EQ(host.script.messages(), QStringList{output});
  }
  EXPECT_EQ(source->highlighted, -1);
  EXPECT_TRUE(host.opened.isEmpty());
}

}  // namespace
