/*
 * Runs corvane-cli project new and project show in a temporary folder, comparing against fixture
 * projects read from CORVANE_TEST_DATA/project. new must write exactly the fixture's bytes plus a
 * .#conf beside it and never overwrite; show prints JSON or text and reports files it cannot find
 * without writing anything back. Loader rejections fail with exit 1, while malformed commands
 * across the subcommands end with exit 2 and a pointer to --help.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "tools/CliRunner.h"

namespace {

QByteArray fixture(const QString& name) {
  QFile file(QStringLiteral(CORVANE_TEST_DATA "/project/") + name);
  // An unreadable fixture gives an empty array, so the comparison fails rather than the helper.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
  // Parent folders are created first so files can be placed under subfolders such as src.
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class ProjectCli : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir.path() + '/' + name; }
  QTemporaryDir dir;
};

TEST_F(ProjectCli, NewWritesTheNewProjectAndNeverReplacesAFile) {
  const CliRun created = runCli({"project", "new", path("game.cvp")});
  EXPECT_EQ(created.exitCode, 0) << created.err.toStdString();
  EXPECT_EQ(created.err, "");
  // Hex with spaces makes a mismatch show which bytes differ.
  EXPECT_EQ(readFile(path("game.cvp")).toHex(' '), fixture("new.cvp").toHex(' '));
  // The settings file sits beside the project, named after it with the .#conf extension, and uses
  // CRLF line ends.
  EXPECT_TRUE(readFile(path("game.#conf")).contains("usespecificfenix=NO\r\n"));
  // As the IDE writes it for a new project with no document open.
  EXPECT_TRUE(readFile(path("game.#conf")).contains("[IDESTATUS]\r\nquantity=0\r\n")) << readFile(path("game.#conf")).toStdString();

  // An existing file is left as it is and reported with exit 1.
  writeFile(path("game.cvp"), "mine");
  const CliRun again = runCli({"project", "new", path("game.cvp")});
  EXPECT_EQ(again.exitCode, 1);
  EXPECT_EQ(again.err, (path("game.cvp") + ": the file already exists\n").toUtf8());
  EXPECT_EQ(readFile(path("game.cvp")), "mine");

  // A parent folder that does not exist is not created, and the command fails.
  EXPECT_EQ(runCli({"project", "new", path("missing/x.cvp")}).exitCode, 1);
}

TEST_F(ProjectCli, ShowJsonHasTheDocumentedShape) {
  writeFile(path("game.cvp"), fixture("rich.cvp"));
  // Only src/main.prg exists; the fixture also lists gfx\título.map, which show reports on stderr
  // while still exiting 0 and leaving it out of files.
  writeFile(path("src/main.prg"), "x");  // gfx/título.map is missing
  const CliRun shown = runCli({"project", "show", path("game.cvp"), "--json"});
  ASSERT_EQ(shown.exitCode, 0) << shown.err.toStdString();
  EXPECT_EQ(QString::fromUtf8(shown.err),
            QString::fromUtf8("Impossible to find gfx\\título.map. The file will be removed from the project.\n"));
  EXPECT_TRUE(shown.out.startsWith("{\"projectName\": "));
  EXPECT_TRUE(shown.out.endsWith("}\n"));

  QJsonParseError error;
  const QJsonObject project = QJsonDocument::fromJson(shown.out, &error).object();
  ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  // Top-level keys number 11, a tracker has 14 and an item 16, so any added field changes these
  // counts.
  EXPECT_EQ(QStringList(project.keys()).size(), 11);
  EXPECT_EQ(project["projectName"].toString(), QString::fromUtf8("Matamarcianos – edición €"));
  EXPECT_EQ(project["mainSource"].toString(), "src\\main.prg");
  EXPECT_EQ(project["useOtherFenix"], false);
  EXPECT_EQ(project["files"].toArray(), QJsonArray({"src\\main.prg"}));
  EXPECT_EQ(project["categories"][1]["extensions"].toString(), "*.map|*.png");
  const QJsonObject ana = project["developers"][0].toObject();
  EXPECT_EQ(ana["id"].toInt(), 1);
  EXPECT_EQ(ana["key"].toString(), "1");
  EXPECT_EQ(ana["realName"].toString(), QString::fromUtf8("Ana Peña"));
  const QJsonObject bugs = project["trackers"][0].toObject();
  EXPECT_EQ(bugs.keys().size(), 14);
  EXPECT_EQ(bugs["iconIndex"].toInt(), 3);
  EXPECT_EQ(bugs["categories"].toArray(), QJsonArray({"Interfaz", "Sonido"}));
  const QJsonObject crash = bugs["items"][0].toObject();
  EXPECT_EQ(crash.keys().size(), 16);
  EXPECT_EQ(crash["module"].toString(), "src\\main.prg");
  EXPECT_EQ(crash["detailedDesc"].toString(), QString::fromUtf8("Línea 1\r\nLínea 2"));
  // dateClosing is checked in the raw text because its 0.0 must keep the decimal point, which the
  // parsed value cannot show.
  EXPECT_EQ(crash["dateCreated"].toDouble(), 45000.5);
  EXPECT_EQ(bugs["items"][1]["key"].toString(), "2");
  EXPECT_TRUE(shown.out.contains("\"dateClosing\": 0.0"));
  // Despite the removal message, the project file is unchanged.
  EXPECT_EQ(readFile(path("game.cvp")), fixture("rich.cvp"));  // nothing written back

  const CliRun text = runCli({"project", "show", path("game.cvp")});
  EXPECT_EQ(text.exitCode, 0);
  EXPECT_TRUE(text.out.startsWith(QString::fromUtf8("Project: Matamarcianos – edición €\n").toUtf8()));
}

TEST_F(ProjectCli, RejectedFilesFailWithTheLoadersMessage) {
  // The first 200 bytes of a valid project count as damaged, while arbitrary text is unrecognized;
  // the message is the path, a space and the reason.
  writeFile(path("cut.cvp"), fixture("rich.cvp").left(200));
  writeFile(path("other.cvp"), "not a project");
  struct Case { const char* file; const char* reason; };
  for (const Case& c : {Case{"cut.cvp", "The project file is damaged and cannot be read!"},
                        Case{"other.cvp", "Unrecognized file format!"}}) {
    const CliRun run = runCli({"project", "show", path(c.file), "--json"});
    EXPECT_EQ(run.exitCode, 1) << c.file;
    EXPECT_EQ(run.out, "") << c.file;
    EXPECT_EQ(run.err, (path(c.file) + " " + c.reason + "\n").toUtf8()) << c.file;
  }
}

TEST_F(ProjectCli, UsageErrorsAndHelp) {
  // Each call is malformed: no command, an unknown one, a missing or extra argument, an unknown
  // option, a wrong extension, or --project without a value; all exit 2 with a hint naming --help.
  for (const QStringList& args :
       {QStringList{}, QStringList{"bogus"}, QStringList{"project"}, QStringList{"project", "delete", "x.cvp"},
        QStringList{"project", "show"}, QStringList{"project", "show", "a.cvp", "b.cvp"},
        QStringList{"project", "show", "a.cvp", "--xml"}, QStringList{"project", "new", "a.txt"},
        QStringList{"compile"}, QStringList{"compile", "a.prg", "b.prg"}, QStringList{"compile", "a.prg", "--project"},
        QStringList{"compile", "a.prg", "--project="}, QStringList{"compile", "a.prg", "--debug"}}) {
    const CliRun run = runCli(args);
    EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
    EXPECT_TRUE(run.err.contains("--help")) << args.join(' ').toStdString();
  }
  // Help is available at each level, with -h as a short form, and goes to stdout with exit 0.
  for (const QStringList& args : {QStringList{"--help"}, QStringList{"project", "--help"},
                                  QStringList{"project", "new", "--help"}, QStringList{"project", "show", "-h"},
                                  QStringList{"compile", "--help"}}) {
    const CliRun run = runCli(args);
    EXPECT_EQ(run.exitCode, 0) << args.join(' ').toStdString();
    EXPECT_TRUE(run.out.startsWith("Usage: corvane-cli")) << args.join(' ').toStdString();
  }
}
