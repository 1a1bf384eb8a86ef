// The copy of a program a background check compiles: the files the
// compiler would read, unsaved texts in place, nothing more and nothing
// that blocks.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <sys/stat.h>

#include "support/TempProgramFolder.h"
#include "toolchain/ShadowProgram.h"

namespace {

class ShadowProgramTest : public ::testing::Test {
 protected:
  void SetUp() override { QDir().mkpath(home.file("check")); }

  QString game(const QString& relative) const { return home.file("game/" + relative); }
  void write(const QString& relative, const QByteArray& bytes) { home.write("game/" + relative, bytes); }

  // The real files copied, relative to the folder above the game's, sorted.
  QStringList copied(const ShadowProgram& shadow) const {
    QStringList names;
    for (const QString& file : shadow.files) names << QDir(home.path()).relativeFilePath(file);
    names.sort();
    return names;
  }
  QByteArray copyOf(const ShadowProgram& shadow, const QString& relative) const {
    QFile file(shadow.shadowOf(game(relative)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
  std::variant<ShadowProgram, QString> build(const QHash<QString, QByteArray>& unsaved = {}) {
    return buildShadowProgram({game("main.prg"), unsaved}, home.file("check"));
  }

  TempProgramFolder home;
};

TEST_F(ShadowProgramTest, CopiesEveryIncludeTheCompilerWouldReadOnce) {
  write("main.prg",
        "program main;\n"
        "INCLUDE \"sub/a.inc\";   // relative to the program's folder\n"
        "include 'C:\\Games\\old\\b.inc'; // a Windows path: found by its name\n"
        "Include \"../lib/c.inc\";\n"
        "// include \"gone.inc\";  a file that does not exist is left to the compiler\n"
        "program_include = 1; includes \"not.inc\";\n"
        "begin end\n");
  write("sub/a.inc", "include \"b.inc\"; include \"sub/a.inc\";\n");  // paths from the program's folder; a cycle
  write("b.inc", "include \"sub/a.inc\";\n");
  home.write("lib/c.inc", "global int c; end\n");
  write("not.inc", "");
  const auto built = build();
  ASSERT_TRUE(std::holds_alternative<ShadowProgram>(built)) << std::get<QString>(built).toStdString();
  const ShadowProgram& shadow = std::get<ShadowProgram>(built);
  EXPECT_EQ(copied(shadow), (QStringList{"game/b.inc", "game/main.prg", "game/sub/a.inc", "lib/c.inc"}));
  EXPECT_EQ(shadow.files.first(), game("main.prg"));
  EXPECT_EQ(copyOf(shadow, "sub/a.inc"), "include \"b.inc\"; include \"sub/a.inc\";\n");
  // The compiler runs in the copy of the program's folder, and "../lib" leads to the copy of lib.
  EXPECT_EQ(shadow.folder(), shadow.shadowOf(home.file("game")));
  EXPECT_TRUE(QFile::exists(shadow.folder() + "/../lib/c.inc"));
  EXPECT_EQ(shadow.realOf(shadow.shadowOf(game("sub/a.inc"))), game("sub/a.inc"));
  EXPECT_EQ(shadow.realOf("/elsewhere/x.inc"), "/elsewhere/x.inc");
}

TEST_F(ShadowProgramTest, UnsavedTextsReplaceTheDiskCopiesAndTheirIncludesAreFollowed) {
  write("main.prg", "program main;\nbegin end\n");
  write("new.inc", "on disk\n");
  write("other.inc", "on disk\n");
  const auto built = build({{game("main.prg"), "program main;\ninclude \"new.inc\";\nbegin end\n"},
                            {game("new.inc"), "unsaved\n"},
                            {game("unrelated.prg"), "not part of it\n"}});
  ASSERT_TRUE(std::holds_alternative<ShadowProgram>(built));
  const ShadowProgram& shadow = std::get<ShadowProgram>(built);
  EXPECT_EQ(copied(shadow), (QStringList{"game/main.prg", "game/new.inc"}));
  EXPECT_EQ(copyOf(shadow, "main.prg"), "program main;\ninclude \"new.inc\";\nbegin end\n");
  EXPECT_EQ(copyOf(shadow, "new.inc"), "unsaved\n");
}

TEST_F(ShadowProgramTest, HostileProgramsAreCopiedOrRefusedWithoutBlocking) {
  // An include named at the end of a 3 MB line, and a FIFO named by another:
  // the FIFO is left out (the compiler then reports it), nothing waits on it.
  write("main.prg", QByteArray(3 * 1024 * 1024, 'x') + " include \"last.inc\"; include \"pipe.inc\";\n");
  write("last.inc", "");
  ASSERT_EQ(::mkfifo(QFile::encodeName(game("pipe.inc")).constData(), 0600), 0);
  auto built = build();
  ASSERT_TRUE(std::holds_alternative<ShadowProgram>(built));
  EXPECT_EQ(copied(std::get<ShadowProgram>(built)), (QStringList{"game/last.inc", "game/main.prg"}));

  // Hundreds of includes are copied; past the limit the check says so.
  QByteArray includes;
  for (int i = 0; i < kMaxShadowFiles; ++i) {
    includes += "include \"inc/" + QByteArray::number(i) + ".inc\";\n";
    write("inc/" + QString::number(i) + ".inc", "");
    if (i == 300) {
      write("main.prg", includes);
      built = build();
      ASSERT_TRUE(std::holds_alternative<ShadowProgram>(built));
      EXPECT_EQ(std::get<ShadowProgram>(built).files.size(), 302);
    }
  }
  write("main.prg", includes);
  QDir(home.file("check")).removeRecursively();
  built = build();
  ASSERT_TRUE(std::holds_alternative<QString>(built));
  EXPECT_EQ(std::get<QString>(built), "includes more than 1000 files and is not checked as you type");
}

TEST_F(ShadowProgramTest, AProgramThatIsNotThereIsSaidToBeMissing) {
  const auto built = build();
  ASSERT_TRUE(std::holds_alternative<QString>(built));
  EXPECT_EQ(std::get<QString>(built), "was not found");
  // Unsaved, it needs no disk copy.
  EXPECT_TRUE(std::holds_alternative<ShadowProgram>(build({{game("main.prg"), "program main; begin end\n"}})));
}

}  // namespace
