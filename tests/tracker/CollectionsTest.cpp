/*
 * Tests the developer collection, the tracker collection and a tracker's categories. Keys are the
 * IDs written in upper-case hex, and key lookups ignore letter case. item(int) counts positions
 * from 1. The ID counter never reuses a removed ID until Clear resets it. Name lookups ignore
 * letter case, and the first match wins.
 */
#include <gtest/gtest.h>

#include "tracker/cDeveloperCollection.h"
#include "tracker/cTrackerCollection.h"

namespace {

// Collects the keys in the collection's iteration order.
QStringList keysOf(const cDeveloperCollection& developers) {
  QStringList keys;
  for (const cDeveloper& d : developers) keys << d.Key();
  return keys;
}

}  // namespace

TEST(Collections, HexKeysOfTheIds) {
  cDeveloperCollection developers;
  // With no removals, position and ID agree for all 31 developers, so item(n) has ID n. For
  // example item(31) has ID 31, whose key is "1F".
  for (int i = 1; i <= 31; ++i) developers.Add(QString("dev%1").arg(i), {}, {});
  EXPECT_EQ(developers.item(9)->Key(), "9");
  EXPECT_EQ(developers.item(10)->Key(), "A");
  EXPECT_EQ(developers.item(31)->Key(), "1F");
  EXPECT_EQ(developers.item("1f")->Name(), "dev31");  // keys ignore letter case
  EXPECT_EQ(developers.item("a")->ID(), 10);
  EXPECT_EQ(cDeveloper().ID(), -1);
}

TEST(Collections, CounterSurvivesRemovalsAndRestartsAfterClear) {
  cDeveloperCollection developers;
  developers.Add("a", {}, {});
  developers.Add("b", {}, {});
  developers.Add("c", {}, {});
  // Remove(int) takes a position and Remove(QString) takes a key. Position 1 removes ID 1, then
  // key "2" removes ID 2, and a second removal of "2" finds nothing.
  EXPECT_TRUE(developers.Remove(1));
  EXPECT_TRUE(developers.Remove("2"));
  EXPECT_FALSE(developers.Remove("2"));
  EXPECT_FALSE(developers.Remove(5));
  cDeveloper& d = developers.Add("d", {}, {});
  // The counter had reached 3, so "d" gets 4 even though IDs 1 and 2 are free again.
  EXPECT_EQ(d.ID(), 4);
  EXPECT_EQ(keysOf(developers), QStringList({"3", "4"}));
  EXPECT_EQ(developers.item(2), &d);
  developers.Clear();
  EXPECT_EQ(developers.Add("e", {}, {}).ID(), 1);

  cTrackerCollection trackers;
  for (const char* name : {"x", "y", "z"}) trackers.AddWithDefaults(name);
  // Both calls remove position 1, first "x" and then "y". "z" is left, and the counter still hands
  // out 4.
  trackers.Remove(1);
  trackers.Remove(1);
  EXPECT_EQ(trackers.AddWithDefaults("w").Key(), "4");
  trackers.Clear();
  EXPECT_EQ(trackers.AddWithDefaults("v").ID(), 1);

  cTracker tracker;
  for (int i = 0; i < 3; ++i) tracker.AddIndirect(cTrackerItem());
  // Tracker items are removed by key here. The new item's ID again continues the counter, giving
  // 4.
  tracker.Remove("1");
  tracker.Remove("2");
  EXPECT_EQ(tracker.AddIndirect(cTrackerItem()).ID(), 4);
  tracker.Clear();
  EXPECT_EQ(tracker.AddIndirect(cTrackerItem()).ID(), 1);
}

TEST(Collections, LookupsByPositionKeyAndEmptyKey) {
  cTrackerCollection trackers;
  // An empty key finds nothing in an empty collection. Once trackers exist it returns the first
  // one.
  EXPECT_EQ(trackers.item(""), nullptr);
  trackers.AddWithDefaults("Bugs");
  trackers.AddWithDefaults("Tasks");
  EXPECT_EQ(trackers.item("")->Name(), "Bugs");
  EXPECT_EQ(trackers.item(2)->Name(), "Tasks");
  // Positions run from 1 to Count(). Position 0 and positions past the end give nullptr.
  EXPECT_EQ(trackers.item(0), nullptr);
  EXPECT_EQ(trackers.item(3), nullptr);
  EXPECT_EQ(trackers.item("7"), nullptr);
  EXPECT_EQ(trackers.KeyForName("TASKS"), "2");
  EXPECT_EQ(trackers.IndexForName("tasks"), 2);
  EXPECT_EQ(trackers.KeyForName("Ideas"), "");
  EXPECT_EQ(trackers.IndexForName("Ideas"), 0);
  // An unknown name yields the empty key, and that key looks up the first tracker rather than
  // failing.
  EXPECT_EQ(trackers.item(trackers.KeyForName("Ideas"))->Name(), "Bugs");
}

TEST(Collections, NameLookupsAndDefaultDeveloper) {
  cDeveloperCollection developers;
  developers.Add("Ana", "Ana Pérez", "ana@example.org");
  developers.Add("ana", {}, {});
  developers.Add("Luis", {}, {});
  EXPECT_EQ(developers.IDForName("ANA"), 1);  // the first match wins
  EXPECT_EQ(developers.IDForName("luis"), 3);
  EXPECT_EQ(developers.IDForName("Nobody"), 0);
  // setDefaultDev keeps the name exactly as passed when some developer matches it ignoring case. A
  // name with no match empties the default.
  developers.setDefaultDev("LUIS");
  EXPECT_EQ(developers.defaultDev(), "LUIS");
  developers.setDefaultDev("Nobody");
  EXPECT_EQ(developers.defaultDev(), "");
}

TEST(Collections, TrackerCategoriesAreUniqueWithoutRegardToCase) {
  cTracker tracker;
  EXPECT_TRUE(tracker.AddCategory("Interface"));
  EXPECT_TRUE(tracker.AddCategory("Sound"));
  EXPECT_FALSE(tracker.AddCategory("INTERFACE"));
  EXPECT_EQ(tracker.CategoryCol(), QStringList({"Interface", "Sound"}));
  EXPECT_TRUE(tracker.RemoveCategory("interface"));
  EXPECT_TRUE(tracker.AddCategory("interface"));  // the name is free again
  // RemoveCategory(int) is position-based from 1, so 3 is out of range with two categories.
  EXPECT_FALSE(tracker.RemoveCategory(3));
  EXPECT_TRUE(tracker.RemoveCategory(1));
  EXPECT_EQ(tracker.CategoryCol(), QStringList({"interface"}));
  tracker.CategoryClear();
  EXPECT_EQ(tracker.CategoryCount(), 0);
}
