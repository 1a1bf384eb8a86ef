#include <gtest/gtest.h>

#include "editor/WordListIndex.h"

// The searches behind completion and call tips.

TEST(WordListIndex, SearchesFromEntryOneWithoutRegardToCase) {
  const QStringList list{"", "map_put", "put", "Put_Pixel", "PUT", "ab"};
  WordListIndex index;
  index.follow(list);
  struct Case {
    const char* text;
    int containing;
    int exact;
  };
  const Case cases[] = {
      {"put", 1, 2},       // map_put holds it first; put is the first equal one
      {"PUT_P", 3, -1},    // pieces of three letters narrow the search
      {"ixel", 3, -1},
      {"map_putx", -1, -1},
      {"ab", 5, 5},        // shorter than a piece
      {"", 1, -1},         // the empty entry 0 is never found
      {"b", 5, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(index.containing(c.text), c.containing) << c.text;
    EXPECT_EQ(index.exact(c.text), c.exact) << c.text;
  }
}

// The inspector may change its list in place, even keeping its size: the
// index notices at the next search.
TEST(WordListIndex, FollowsChangesToTheList) {
  QStringList list{"", "shoot", "jump"};
  WordListIndex index;
  index.follow(list);
  EXPECT_EQ(index.containing("hoot"), 1);
  list[1] = "blast";
  index.follow(list);
  EXPECT_EQ(index.containing("hoot"), -1);
  EXPECT_EQ(index.exact("BLAST"), 1);
  list.clear();
  list << "" << "jump" << "shoot";
  index.follow(list);
  EXPECT_EQ(index.exact("shoot"), 2);
}
