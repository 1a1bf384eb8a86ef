#include <gtest/gtest.h>

#include "base/Cp1252.h"
#include "language/FunctionPrototypes.h"
#include "editor/WordListIndex.h"

// The searches behind completion and call tips, and the prototype file.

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

TEST(FunctionPrototypes, ReadsEachSectionsPrototypes) {
  const QByteArray file = cp1252::encode(QString::fromUtf8(
      "[put]\r\nQOfPrototipes=1\r\nPrototipe=put(int librería, int x)\r\n\r\n"
      "[exit]\r\nQOfPrototipes=3\r\nPrototipe=exit(string texto, int valor)\r\nPrototipe2=exit(string)\r\n"
      "Prototipe3=exit()\r\n"
      "[broken]\r\nQOfPrototipes=many\r\nPrototipe=broken()\r\n"
      "[none]\r\nPrototipe=none()\r\n"
      "[huge]\r\nQOfPrototipes=2000000000\r\nPrototipe=huge()\r\n"
      "[gaps]\r\nQOfPrototipes=3\r\nPrototipe=gaps(a)\r\nPrototipe3=gaps(a, b, c)\r\nOther=1\r\n"
      "[PUT]\r\nQOfPrototipes=1\r\nPrototipe=second put()\r\n"));
  const FunctionPrototypes prototypes = FunctionPrototypes::fromBytes(file);
  EXPECT_EQ(prototypes.of("PUT"), QStringList({QString::fromUtf8("put(int librería, int x)")}));
  EXPECT_EQ(prototypes.of("exit"), QStringList({"exit(string texto, int valor)", "exit(string)", "exit()"}));
  EXPECT_TRUE(prototypes.of("broken").isEmpty());  // the count is not a number
  EXPECT_TRUE(prototypes.of("none").isEmpty());    // no count
  EXPECT_EQ(prototypes.of("huge"), QStringList({"huge()"}));  // a damaged count allocates nothing
  EXPECT_EQ(prototypes.of("gaps"), QStringList({"gaps(a)", "gaps(a, b, c)"}));
  EXPECT_TRUE(prototypes.of("missing").isEmpty());
  EXPECT_TRUE(FunctionPrototypes::load("/nonexistent/functions.lan").of("put").isEmpty());
}
