/*
 * Checks tracker and item settings without any UI: clamping setters, the description bit tied to
 * auto-expand, the defaults of a new tracker and of the collection's Add methods, and how column
 * numbers map to stored bits.
 */
#include <gtest/gtest.h>

#include "tracker/cTrackerCollection.h"

TEST(TrackerSettings, ClampingSetters) {
  struct Case { int32_t in; int32_t days; int32_t completed; };
  // Old-items days are clamped up to at least 1 with no upper limit among these cases, while
  // completion is clamped to 0 to 100; for example -5 gives 1 and 0, and 150 gives 150 and 100.
  for (const Case& c : {Case{0, 1, 0}, Case{-5, 1, 0}, Case{-1, 1, 0}, Case{1, 1, 1}, Case{45, 45, 45},
                        Case{100, 100, 100}, Case{150, 150, 100}, Case{250, 250, 100}}) {
    cTracker tracker;
    tracker.setOldItemsDays(c.in);
    EXPECT_EQ(tracker.OldItemsDays(), c.days) << c.in;
    cTrackerItem item;
    item.setCompleted(c.in);
    EXPECT_EQ(item.Completed(), c.completed) << c.in;
  }
}

TEST(TrackerSettings, DescriptionBitFollowsAutoExpandOnlyWhenTurnedOn) {
  cTracker tracker;
  tracker.setVisibleColumns(16);
  // Turning auto-expand off leaves the mask as it was.
  tracker.setAutoExpandSelItems(false);
  EXPECT_EQ(tracker.VisibleColumns(), 16);
  // Turning auto-expand on adds the description bit 1024.
  tracker.setAutoExpandSelItems(true);
  EXPECT_EQ(tracker.VisibleColumns(), 16 | 1024);
  EXPECT_TRUE(tracker.ShowDescription());
  tracker.setAutoExpandSelItems(false);
  EXPECT_TRUE(tracker.ShowDescription());
  // Each setter is called twice to show that clearing an already clear bit changes nothing.
  tracker.setShowDescription(false);
  tracker.setShowDescription(false);
  EXPECT_EQ(tracker.VisibleColumns(), 16);
  tracker.setColumnVisible(16, false);
  tracker.setColumnVisible(16, false);
  EXPECT_EQ(tracker.VisibleColumns(), 0);
  // Several bits can be set in one call.
  tracker.setColumnVisible(512 | 4, true);
  // A query with several bits is true when any one of them is set: bit 4 is set here and bit 8 is
  // not.
  EXPECT_TRUE(tracker.ColumnVisible(4 | 8));
  EXPECT_FALSE(tracker.ColumnVisible(8));
}

TEST(TrackerSettings, DefaultsOfANewTrackerAndOfAdd) {
  const cTracker fresh;
  EXPECT_EQ(fresh.ID(), -1);
  EXPECT_EQ(fresh.IconIndex(), -1);
  // 8191 has the low 13 bits set, one for each column.
  EXPECT_EQ(fresh.VisibleColumns(), 8191);
  EXPECT_EQ(fresh.SortColumn(), 0);
  EXPECT_EQ(fresh.SortOrder(), 0);
  EXPECT_TRUE(fresh.AutoExpandSelItems());
  EXPECT_EQ(fresh.OldItemsDays(), 30);

  cTrackerCollection trackers;
  const cTracker& bugs = trackers.AddWithDefaults("Bugs");
  // The collection's defaults differ from a bare tracker's: sort column 5, descending order and
  // auto-expand off.
  EXPECT_EQ(bugs.SortColumn(), 5);
  EXPECT_EQ(bugs.SortOrder(), 2);
  EXPECT_FALSE(bugs.AutoExpandSelItems());
  EXPECT_EQ(bugs.VisibleColumns(), 8191);
  EXPECT_TRUE(bugs.ColorItemsByPriority());
  EXPECT_TRUE(bugs.ColorOldItems());
  EXPECT_EQ(bugs.OldItemsDays(), 30);

  // The auto-expand flag is applied after the mask.
  EXPECT_EQ(trackers.Add("x", "", -1, 0, 0, 0, true, true, true, 30).VisibleColumns(), 1024);
  // An old-items days value of 0 is clamped to 1 here too, as the setter does.
  EXPECT_EQ(trackers.Add("y", "", -1, 0, 0, 0, false, true, true, 0).OldItemsDays(), 1);
}

TEST(TrackerSettings, ColumnBitsByNumber) {
  // Bits do not follow column order: column 8 has 512 and column 9 has 128; numbers outside 1 to
  // 13 give 0.
  EXPECT_EQ(cTracker::columnBit(8), 512);
  EXPECT_EQ(cTracker::columnBit(9), 128);
  EXPECT_EQ(cTracker::columnBit(13), 1024);
  EXPECT_EQ(cTracker::columnBit(14), 0);
  int32_t all = 0;
  // The union of the bits of all 13 columns must equal `kAllColumns`.
  for (int n = 1; n <= 13; ++n) all |= cTracker::columnBit(n);
  EXPECT_EQ(all, cTracker::kAllColumns);
}
