/*
 * Tests the pure row computation (`rowOf`, `rowsOf`, `shortDate`, `columns`) against a fixed day
 * and a United States English locale. This keeps texts, tints, old marks, short dates and sort
 * orders the same whatever the real clock or system locale.
 */
#include <gtest/gtest.h>

#include "tracker/OleDate.h"
#include "tracker/TrackerTable.h"
#include "tracker/cTrackerCollection.h"

using namespace trackertable;

namespace {

// A fixed "today" keeps the ages and old marks deterministic.
const QDate kToday(2024, 5, 31);
// This locale gives M/D/YY short dates such as "3/1/24".
const QLocale kLocale(QLocale::English, QLocale::UnitedStates);

// Builds an item created at midnight `createdDaysAgo` days before `kToday`.
cTrackerItem makeItem(const QString& summary, int priority, int completed, int createdDaysAgo) {
  cTrackerItem item;
  item.setSummary(summary);
  item.setPriority(priority);
  item.setCompleted(completed);
  item.setDateCreated(oledate::fromDate(kToday.addDays(-createdDaysAgo)));
  return item;
}

}  // namespace

TEST(TrackerTable, TextsTintsAndMarksOfEachKindOfItem) {
  cTrackerCollection trackers;
  cTracker& tracker = trackers.AddWithDefaults("Bugs");
  struct Case {
    const char* what;
    int priority, completed, daysAgo;
    bool closed, hidden, locked;
    const char* checkBox;
    const char* status;
    const char* closedText;
    Rgb tint;
    bool old;
  };
  // The tint keeps red at 222 and drops green and blue by 8 per priority step: green is 227 - 8p
  // and blue 230 - 8p, so priority 1 gives 219/222 and priority 5 gives 187/190. The default limit
  // is 30 days, so 30 days is not old and 31 is.
  const Case cases[] = {
      {"lowest, new", 1, 0, 0, false, false, false, "[ ]", "", "not closed", {222, 219, 222}, false},
      {"medium, at the day limit", 3, 45, 30, false, false, false, "[ ]", "", "not closed", {222, 203, 206}, false},
      {"highest, a day past the limit", 5, 100, 31, false, false, false, "[ ]", "", "not closed", {222, 187, 190}, true},
      {"closed", 2, 100, 2, true, false, false, "[x]", "", "3/1/24", {222, 211, 214}, false},
      {"hidden and locked", 4, 10, 1, false, true, true, "[ ]", "locked hidden", "not closed", {222, 195, 198}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cTrackerItem item = makeItem(c.what, c.priority, c.completed, c.daysAgo);
    item.setClosed(c.closed);
    item.setHidden(c.hidden);
    item.setLocked(c.locked);
    // Every case has a closing date, so the "not closed" text must come from the closed flag.
    item.setDateClosing(oledate::fromDate(QDate(2024, 3, 1)));
    const Row row = rowOf(tracker, item, kToday, kLocale);
    EXPECT_EQ(row.text(kCheckBox), c.checkBox);
    EXPECT_EQ(row.text(kStatus), c.status);
    EXPECT_EQ(row.text(kSummary), c.what);
    EXPECT_EQ(row.text(kProgress), QString::number(c.completed) + "%");
    EXPECT_EQ(row.text(kPriority), QString::number(c.priority));
    EXPECT_EQ(row.text(kCreated), kLocale.toString(kToday.addDays(-c.daysAgo), QLocale::ShortFormat));
    EXPECT_EQ(row.text(kClosed), c.closedText);
    EXPECT_EQ(row.background, c.tint);
    EXPECT_EQ(row.old, c.old);
    // Only the Created cell changes colour on an old item; the other cells keep the priority text
    // colour.
    EXPECT_EQ(row.colourOf(kCreated), c.old ? kOldDateText : kPriorityText);
    EXPECT_EQ(row.colourOf(kSummary), kPriorityText);
  }
}

TEST(TrackerTable, TintsAndOldMarksFollowTheTrackerSwitches) {
  cTrackerCollection trackers;
  cTracker& tracker = trackers.AddWithDefaults("Bugs");
  tracker.setColorItemsByPriority(false);
  tracker.setColorOldItems(false);
  const Row plain = rowOf(tracker, makeItem("old", 5, 0, 400), kToday, kLocale);
  // With both switches off, the background and text colour are empty.
  EXPECT_FALSE(plain.background);
  EXPECT_FALSE(plain.colourOf(kSummary));
  EXPECT_FALSE(plain.old);

  tracker.setColorOldItems(true);
  // With a 1-day limit, an item one day old is not old and one two days old is; an item is old
  // only past the limit.
  tracker.setOldItemsDays(1);
  EXPECT_FALSE(rowOf(tracker, makeItem("a day", 1, 0, 1), kToday, kLocale).old);
  EXPECT_TRUE(rowOf(tracker, makeItem("two days", 1, 0, 2), kToday, kLocale).old);
}

TEST(TrackerTable, DatesAreCalendarDatesWhateverTheTimeOfDayOrZone) {
  // 23:30 on 1 May stays 1 May; the zero date is the OLE epoch.
  EXPECT_EQ(shortDate(oledate::fromDateTime(QDateTime(QDate(2024, 5, 1), QTime(23, 30))), kLocale), "5/1/24");
  // OLE date 0 is 30 December 1899.
  EXPECT_EQ(shortDate(0.0, kLocale), "12/30/99");
  EXPECT_EQ(shortDate(0.0, QLocale(QLocale::German, QLocale::Germany)), "30.12.99");
  // A value far outside the date range gives an empty text.
  EXPECT_EQ(shortDate(1e300, kLocale), "");
  // A creation time late in the evening does not make the item a day older.
  cTrackerCollection trackers;
  cTracker& tracker = trackers.AddWithDefaults("Bugs");
  cTrackerItem item;
  // Ages count calendar days, so a creation at 23:59 thirty days ago is still within the 30-day
  // limit.
  item.setDateCreated(oledate::fromDateTime(QDateTime(kToday.addDays(-30), QTime(23, 59))));
  EXPECT_FALSE(rowOf(tracker, item, kToday, kLocale).old);
}

TEST(TrackerTable, SortsByEveryKindOfColumnInBothDirections) {
  cTrackerCollection trackers;
  cTracker& tracker = trackers.AddWithDefaults("Bugs");
  auto add = [&](const QString& summary, int priority, int completed, int daysAgo, bool closed, bool hidden,
                 double closing) {
    cTrackerItem item = makeItem(summary, priority, completed, daysAgo);
    item.setClosed(closed);
    item.setHidden(hidden);
    item.setDateClosing(closing);
    item.setModule(summary.toUpper());
    tracker.AddIndirect(item);
  };
  // Items get ids 1 to 4 in this order; closing dates are OLE day numbers, and 45000 is later than
  // 44000.
  add("beta", 3, 50, 5, true, false, 45000);
  add("Alpha", 1, 10, 1, false, true, 0);
  add("gamma", 5, 50, 9, true, false, 44000);
  add("alpha", 2, 90, 3, false, false, 0);

  // Returns the row ids in displayed order, joined with commas.
  auto order = [&](int column, int direction) {
    tracker.setSortColumn(column);
    tracker.setSortOrder(direction);
    QStringList ids;
    for (const Row& row : rowsOf(tracker, kToday, kLocale)) ids << QString::number(row.id);
    return ids.join(',');
  };
  struct Case { int column, direction; const char* ids; };
  // Ties keep collection order in both directions, as shown by Alpha/alpha (2,4) and by the two
  // 50% items (1,3). Open items, whose closing date is 0, sort after every closing date when
  // ascending and before them when descending.
  const Case cases[] = {
      {0, 0, "1,2,3,4"},            // no sort column: collection order
      {kCheckBox, 1, "2,4,1,3"},    // open before closed, ties in collection order
      {kCheckBox, 2, "1,3,2,4"},
      {kStatus, 1, "1,3,4,2"},      // by the hidden mark
      {kSummary, 1, "2,4,1,3"},     // letter case ignored, ties stable
      {kSummary, 2, "3,1,2,4"},
      {kModule, 2, "3,1,2,4"},
      {kProgress, 1, "2,1,3,4"},
      {kProgress, 2, "4,1,3,2"},
      {kPriority, 2, "3,1,4,2"},
      {kCreated, 1, "3,1,4,2"},     // oldest first
      {kClosed, 1, "3,1,2,4"},      // open items after every closing date
      {kClosed, 2, "2,4,1,3"},
  };
  for (const Case& c : cases) EXPECT_EQ(order(c.column, c.direction), c.ids) << c.column << "/" << c.direction;
}

TEST(TrackerTable, ColumnTableKeepsTheStoredBits) {
  // SortColumn and VisibleColumns in project files depend on these.
  for (const Column& c : columns()) EXPECT_EQ(c.bit, cTracker::columnBit(c.number)) << c.name;
}
