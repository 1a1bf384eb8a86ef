/*
 * Tests the "tracker list" command. The fixture saves a project with a "Bugs" tracker of four
 * items and an empty "Tasks" tracker. The JSON output is checked field by field against
 * trackertable's rowsOf for the same tracker. The CSV and text outputs are checked for column
 * order, quoting and layout, and the errors for their exit codes.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "project/cProject.h"
#include "support/ScriptedUserInterface.h"
#include "tools/CliRunner.h"
#include "tracker/OleDate.h"
#include "tracker/TrackerTable.h"

using namespace trackertable;

class TrackerCli : public ::testing::Test {
 protected:
  // Builds four items with priorities 2 to 5, progress 0, 30, 60 and 90, and creation dates 0, 20,
  // 40 and 60 days back. Item 0 has a two-line description, item 1 is closed and item 3 is hidden.
  // The tracker sorts by priority.
  TrackerCli() {
    project.setFilename(dir.path() + "/game.cvp");
    cTracker& bugs = project.colTrackers.AddWithDefaults("Bugs");
    bugs.setSortColumn(kPriority);
    const char* summaries[] = {"Crash, on save", "Say \"hello\"", "Old one", "Hidden one"};
    for (int i = 0; i < 4; ++i) {
      cTrackerItem item;
      item.setSummary(summaries[i]);
      item.setPriority(i + 2);
      item.setCompleted(i * 30);
      item.setDateCreated(oledate::fromDate(QDate::currentDate().addDays(-20 * i)));
      item.setDetailedDesc(i == 0 ? "two\nlines" : "");
      item.setHidden(i == 3);
      item.setClosed(i == 1);
      item.setDateClosing(45000.75);
      bugs.AddIndirect(item);
    }
    project.colTrackers.AddWithDefaults("Tasks");
    // The project must be on disk, because the CLI reads game.cvp itself.
    EXPECT_TRUE(project.Save());
  }

  QString file() const { return dir.path() + "/game.cvp"; }

  QTemporaryDir dir;
  ScriptedUserInterface ui;
  cProject project{ui};
};

TEST_F(TrackerCli, JsonAndCsvCarryThePanelsTextsInItsOrder) {
  // rowsOf gives the panel's rows in the panel's order. Each JSON item must carry the same id, the
  // same text for every column and the same old flag at the same index.
  const std::vector<Row> rows = rowsOf(*project.colTrackers.item(1));
  const CliRun listed = runCli({"tracker", "list", file(), "--json"});
  ASSERT_EQ(listed.exitCode, 0) << listed.err.toStdString();
  const QJsonArray items = QJsonDocument::fromJson(listed.out).array();
  ASSERT_EQ(items.size(), 4);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const QJsonObject item = items[i].toObject();
    EXPECT_EQ(item["id"].toInt(), rows[i].id);
    for (const Column& c : columns())
      EXPECT_EQ(item["texts"][c.name].toString(), rows[i].text(c.number)) << c.name;
    EXPECT_EQ(item["old"].toBool(), rows[i].old);
  }
  EXPECT_EQ(items[0]["texts"]["Summary"].toString(), "Hidden one") << "priority 5 first";
  EXPECT_EQ(items[0]["background"].toString(), "#debbbe");
  // The last item was made 60 days ago, beyond the tracker's old-item limit, so it is marked old.
  EXPECT_TRUE(items[0]["old"].toBool());

  // "BUGS" still finds the "Bugs" tracker, because tracker names are matched without regard to
  // case.
  const CliRun csv = runCli({"tracker", "list", file(), "--tracker", "BUGS", "--csv"});
  ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
  // CSV rows end in CRLF. A field holding a comma, a quote or a newline is put in quotes, and
  // inner quotes are doubled. The multi-line description therefore stays inside one quoted field.
  const QStringList lines = QString::fromUtf8(csv.out).split("\r\n");
  EXPECT_TRUE(lines[0].startsWith("ID,CheckBox,Status,Summary,Category,Module,Assigned To,Progress,Priority,Created"));
  EXPECT_TRUE(lines[2].startsWith("3,[ ],,Old one,")) << lines[2].toStdString();
  EXPECT_TRUE(lines[3].contains(",\"Say \"\"hello\"\"\",")) << lines[3].toStdString();
  EXPECT_TRUE(csv.out.contains(",\"two\nlines\"\r\n"));
}

TEST_F(TrackerCli, TextShowsTheVisibleColumnsAndRefusesUnknownTrackers) {
  const CliRun text = runCli({"tracker", "list", file()});
  ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
  const QStringList lines = QString::fromUtf8(text.out).split('\n');
  // The text header lists only the visible columns, so it starts at CheckBox with no ID column.
  // The description lines are printed under their item, indented by four spaces.
  EXPECT_TRUE(lines[0].startsWith("CheckBox  Status  Summary")) << lines[0].toStdString();
  EXPECT_TRUE(QString::fromUtf8(text.out).contains("\n    two\n    lines\n"));

  const CliRun empty = runCli({"tracker", "list", file(), "--tracker", "tasks"});
  EXPECT_EQ(empty.exitCode, 0);
  // A tracker with no items still prints its header, so exactly one newline appears.
  EXPECT_EQ(QString::fromUtf8(empty.out).count('\n'), 1) << "only the header line";

  const CliRun missing = runCli({"tracker", "list", file(), "--tracker", "Ideas"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, "There is no tracker named 'Ideas'\n");
  // --csv and --json exclude each other, which is a usage error with code 2.
  EXPECT_EQ(runCli({"tracker", "list", file(), "--csv", "--json"}).exitCode, 2);
  EXPECT_EQ(runCli({"tracker", "list", dir.path() + "/none.cvp"}).exitCode, 1);
}
