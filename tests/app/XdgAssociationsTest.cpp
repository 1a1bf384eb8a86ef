/*
 * Tests that XdgFileAssociations registers, checks and removes file-type associations under the
 * freedesktop.org layout. For each type it writes a MIME package, a desktop entry and a default
 * line in mimeapps.list, all inside a temporary XDG data and config home. The fixture points both
 * environment variables at the temporary directory in SetUp and restores them in TearDown, so each
 * test starts with no files. desktopExec is checked on its own for how it quotes the program path.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/XdgFileAssociations.h"

namespace {

// Temporary XDG_DATA_HOME and XDG_CONFIG_HOME, and an interpreter that may be missing.
class XdgAssociations : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saves the earlier values first. qgetenv gives a null array for an unset variable, and
    // TearDown uses that to unset the variable rather than set it to empty.
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"}) saved_.append({name, qgetenv(name)});
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) value.isNull() ? qunsetenv(name) : qputenv(name, value);
  }
  // Returns an empty array when the file is missing, so contains() on an absent file is simply
  // false.
  QByteArray read(const QString& relative) const {
    QFile f(dir.filePath(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Creates the parent folders first, because the temporary directory starts empty.
  void write(const QString& relative, const QByteArray& bytes) const {
    QDir().mkpath(QFileInfo(dir.filePath(relative)).absolutePath());
    QFile f(dir.filePath(relative));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  bool exists(const QString& relative) const { return QFileInfo::exists(dir.filePath(relative)); }

  QTemporaryDir dir;
  QString interpreter = "/opt/fenix/fxi";
  // The lambda captures this and reads interpreter only when it is called, so clearing the member
  // in a test affects later registrations.
  XdgFileAssociations associations{"/opt/corvane/bin/corvane", [this] { return interpreter; }};

 private:
  // Name and earlier value of each variable; a null value marks one that was unset.
  QList<std::pair<const char*, QByteArray>> saved_;
};

}  // namespace

// Each case spells an extension with or without the dot and in either letter case. It names the
// MIME package and mimeapps.list line it must produce, and the desktop entry with its Exec line.
// The .dcb case goes to the interpreter's entry, the others to the editor's.
TEST_F(XdgAssociations, RegisterCheckAndRemoveEachType) {
  const struct {
    QString extension;
    QString package;
    QByteArray mimeAppsLine;
    QString desktopEntry;
    QByteArray exec;
  } cases[] = {
      {"prg", "data/mime/packages/corvane-x-fenix-source.xml", "text/x-fenix-source=corvane-open.desktop;",
       "data/applications/corvane-open.desktop", "Exec=\"/opt/corvane/bin/corvane\" %f"},
      {".map", "data/mime/packages/corvane-x-fenix-map.xml", "image/x-fenix-map=corvane-open.desktop;",
       "data/applications/corvane-open.desktop", "Exec=\"/opt/corvane/bin/corvane\" %f"},
      {".CVP", "data/mime/packages/corvane-x-corvane-project.xml",
       "application/x-corvane-project=corvane-open.desktop;", "data/applications/corvane-open.desktop",
       "Exec=\"/opt/corvane/bin/corvane\" %f"},
      {"dcb", "data/mime/packages/corvane-x-fenix-dcb.xml", "application/x-fenix-dcb=corvane-fxi.desktop;",
       "data/applications/corvane-fxi.desktop", "Exec=\"/opt/fenix/fxi\" %f"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(qPrintable(c.extension));
    EXPECT_FALSE(associations.isRegistered(c.extension));
    associations.registerTypes({c.extension});
    EXPECT_TRUE(associations.isRegistered(c.extension));
    // Flips the leading dot, so "prg" is checked again as ".prg" and ".map" as "map": both
    // spellings must find the one type.
    EXPECT_TRUE(associations.isRegistered(c.extension.startsWith('.') ? c.extension.mid(1) : '.' + c.extension));
    // The expected glob comes from fenixFileType's extension field, so ".CVP" is matched in that
    // table's spelling rather than as typed.
    EXPECT_TRUE(read(c.package).contains(QByteArray("<glob pattern=\"*") + fenixFileType(c.extension)->extension + "\"/>"));
    EXPECT_TRUE(read("config/mimeapps.list").contains(c.mimeAppsLine));
    EXPECT_TRUE(read(c.desktopEntry).contains(c.exec));

    // After removal the package and entry files must be gone and the mimeapps line absent, so the
    // next case starts clean.
    associations.removeTypes({c.extension});
    EXPECT_FALSE(associations.isRegistered(c.extension));
    EXPECT_FALSE(exists(c.package));
    EXPECT_FALSE(exists(c.desktopEntry));
    EXPECT_FALSE(read("config/mimeapps.list").contains(c.mimeAppsLine));
  }
  // An extension outside the known types is not reported as registered.
  EXPECT_FALSE(associations.isRegistered(".txt"));
}

// .prg and .map share one desktop entry, so removing one must leave the entry for the other.
TEST_F(XdgAssociations, DesktopEntryStaysWhileAnotherTypeStillUsesIt) {
  associations.registerTypes({".prg", ".map"});
  associations.removeTypes({".prg"});
  EXPECT_TRUE(associations.isRegistered(".map"));
  EXPECT_TRUE(exists("data/applications/corvane-open.desktop"));
}

// The existing file holds a comment, another type's default, an earlier two-program default for
// the same MIME type and a second group. After register and remove it must come back byte for
// byte.
TEST_F(XdgAssociations, RemovingGivesBackThePreviousDefaultAndKeepsTheRestOfTheFile) {
  const QByteArray before =
      "# my defaults\n[Default Applications]\ntext/plain=gedit.desktop;\ntext/x-fenix-source=kate.desktop;gedit.desktop;\n"
      "\n[Added Associations]\nimage/png=gimp.desktop;\n";
  write("config/mimeapps.list", before);

  associations.registerTypes({".prg", ".dcb"});
  EXPECT_TRUE(associations.isRegistered(".prg"));
  EXPECT_TRUE(read("config/mimeapps.list").contains("text/plain=gedit.desktop;\n"));

  associations.removeTypes({".prg", ".dcb"});
  EXPECT_EQ(read("config/mimeapps.list"), before);
}

// Once the default names another program, isRegistered is false, and removal leaves that line and
// the package file untouched.
TEST_F(XdgAssociations, AnotherProgramsDefaultIsNeverTaken) {
  associations.registerTypes({".prg"});
  // The user gives .prg files to another editor afterwards.
  write("config/mimeapps.list", "[Default Applications]\ntext/x-fenix-source=kate.desktop;\n");
  EXPECT_FALSE(associations.isRegistered(".prg"));
  associations.removeTypes({".prg"});
  EXPECT_EQ(read("config/mimeapps.list"), "[Default Applications]\ntext/x-fenix-source=kate.desktop;\n");
  EXPECT_TRUE(exists("data/mime/packages/corvane-x-fenix-source.xml"));
}

// With an empty interpreter path, .dcb gets no association, and neither the entry nor
// mimeapps.list is written.
TEST_F(XdgAssociations, NoInterpreterMeansNoDcbAssociation) {
  interpreter.clear();
  associations.registerTypes({".dcb"});
  EXPECT_FALSE(associations.isRegistered(".dcb"));
  EXPECT_FALSE(exists("data/applications/corvane-fxi.desktop"));
  EXPECT_FALSE(exists("config/mimeapps.list"));
}

// The path goes inside double quotes followed by %f. Each ", $ and ` is preceded by two
// backslashes, a literal backslash becomes four, and % becomes %%. Spaces need nothing beyond the
// quotes.
TEST(DesktopExec, ProgramIsOneQuotedArgument) {
  const struct {
    QString program;
    QString exec;
  } cases[] = {
      {"/usr/bin/corvane", R"("/usr/bin/corvane" %f)"},
      {"/home/ana/My Games/corvane", R"("/home/ana/My Games/corvane" %f)"},
      {R"(/a"b$c`d/x)", R"("/a\\"b\\$c\\`d/x" %f)"},
      {R"(/a\b/100%/x)", R"("/a\\\\b/100%%/x" %f)"},
  };
  for (const auto& c : cases) EXPECT_EQ(desktopExec(c.program), c.exec) << qPrintable(c.program);
}
