/*
 * Tests copy behaviour of tracker items, trackers and tracker collections. AddIndirect stores an
 * independent copy with a fresh ID. Copy() on an item keeps its ID. Copying a tracker or a
 * collection renumbers its contents from 1, in their current order. CopyIn replaces a collection's
 * contents with an independent copy of another.
 */
#include <gtest/gtest.h>

#include "tracker/cTrackerCollection.h"

namespace {

// Sets fields beyond the summary, so the copy tests can check that they survive.
cTrackerItem itemWithSummary(const QString& summary) {
  cTrackerItem item;
  item.setSummary(summary);
  item.setPriority(4);
  item.setCompleted(60);
  item.setDateCreated(45000.5);
  item.setLocked(true);
  return item;
}

// Formats each item as "ID:Summary", in iteration order.
QStringList summaries(const cTracker& tracker) {
  QStringList out;
  for (const cTrackerItem& item : tracker) out << QString("%1:%2").arg(item.ID()).arg(item.Summary());
  return out;
}

}  // namespace

TEST(TrackerCopies, AddIndirectStoresARenumberedCopy) {
  cTracker source;
  for (int i = 1; i <= 7; ++i) source.AddIndirect(itemWithSummary(QString::number(i)));
  const cTrackerItem& seven = *source.item(7);
  ASSERT_EQ(seven.ID(), 7);

  cTracker tracker;
  cTrackerItem& stored = tracker.AddIndirect(seven);
  // The stored copy is numbered by its new tracker. The source item keeps ID 7, and editing the
  // copy leaves the source unchanged.
  EXPECT_EQ(stored.ID(), 1);
  EXPECT_EQ(seven.ID(), 7);
  stored.setSummary("changed");
  EXPECT_EQ(seven.Summary(), "7");
  const cTrackerItem copy = seven.Copy();
  EXPECT_EQ(copy.ID(), 7);
  EXPECT_EQ(copy.DateCreated(), 45000.5);
  EXPECT_TRUE(copy.Locked());
}

TEST(TrackerCopies, TrackerCopyKeepsTheMaskAndRenumbersItems) {
  cTracker source;
  source.setName("Bugs");
  source.setAutoExpandSelItems(true);
  source.setVisibleColumns(16);  // auto-expand on, description bit off
  source.AddCategory("UI");
  for (const char* s : {"a", "b", "c"}) source.AddIndirect(itemWithSummary(s));
  source.Remove(1);

  // A copied tracker has ID -1 until a collection stores it. Its items are renumbered 1 and 2,
  // while the source keeps IDs 2 and 3.
  cTracker copy = source.Copy();
  EXPECT_EQ(copy.ID(), -1);
  EXPECT_EQ(copy.VisibleColumns(), 16);
  EXPECT_TRUE(copy.AutoExpandSelItems());
  EXPECT_EQ(summaries(copy), QStringList({"1:b", "2:c"}));
  EXPECT_EQ(summaries(source), QStringList({"2:b", "3:c"}));

  copy.AddCategory("Sound");
  copy.item(1)->setSummary("changed");
  EXPECT_EQ(source.CategoryCol(), QStringList({"UI"}));
  EXPECT_EQ(source.item(1)->Summary(), "b");

  cTrackerCollection trackers;
  // Storing the copy in a collection adds 1024 to its column mask, giving 1040.
  EXPECT_EQ(trackers.AddIndirect(copy).VisibleColumns(), 16 | 1024);
}

TEST(TrackerCopies, CollectionCopyAndCopyInRenumberDeeply) {
  cTrackerCollection project;
  for (const char* name : {"one", "two", "three", "four", "five"}) project.AddWithDefaults(name);
  // Removing positions in descending order avoids shifting: position 4 removes "four", position 3
  // "three" and position 1 "one".
  for (int position : {4, 3, 1}) project.Remove(position);  // leaves IDs 2 and 5
  project.item("5")->AddIndirect(itemWithSummary("x"));
  project.item("5")->AddIndirect(itemWithSummary("y"));
  // Removing "x" leaves "y" with ID 2 inside tracker 5.
  project.item("5")->Remove(1);

  // Copy renumbers trackers 2 and 5 as 1 and 2, and item "y" becomes 1.
  cTrackerCollection working = project.Copy();
  ASSERT_EQ(working.Count(), 2);
  EXPECT_EQ(working.item(1)->ID(), 1);
  EXPECT_EQ(working.item(2)->ID(), 2);
  EXPECT_EQ(working.item(2)->Name(), "five");
  EXPECT_EQ(summaries(*working.item(2)), QStringList({"1:y"}));

  working.item(1)->setName("renamed");
  working.AddWithDefaults("six");
  EXPECT_EQ(project.item(1)->Name(), "two");

  // CopyIn replaces the project with a copy of working, including the rename and "six". Later
  // edits to working no longer reach the project.
  working.CopyIn(project);
  ASSERT_EQ(project.Count(), 3);
  EXPECT_EQ(project.item(3)->ID(), 3);
  EXPECT_EQ(project.item(1)->Name(), "renamed");
  working.item(2)->item(1)->setSummary("edited later");
  EXPECT_EQ(project.item(2)->item(1)->Summary(), "y");
  // After CopyIn the counter continues after the three copied trackers.
  EXPECT_EQ(project.AddWithDefaults("seven").ID(), 4);

  // Copying a collection into itself leaves its trackers and items as they were.
  project.CopyIn(project);  // onto itself
  EXPECT_EQ(project.Count(), 4);
  EXPECT_EQ(summaries(*project.item(2)), QStringList({"1:y"}));
}
