#include <gtest/gtest.h>

#include "search/NameFilter.h"

TEST(NameFilter, RanksWholeNamesStartsWordStartsAndInsides) {
  struct Case {
    const char* name;
    const char* typed;
    int rank;
  };
  const Case cases[] = {
      {"enemy_spawn", "ENEMY_SPAWN", 0},
      {"enemy_spawn", "ene", 1},
      {"enemy_spawn", "ensp", 2},
      {"enemy_spawn", "e_s", 2},
      {"enemy_spawn", "spawn", 2},
      {"getScore", "gs", 2},
      {"getScore", "gesc", 2},
      {"enemy_spawn", "my_sp", 3},
      {"enemy_spawn", "nsp", -1},
      {"enemy_spawn", "spen", -1},  // words in order only
      {"hero", "heroes", -1},
      // The first guess of a piece may be too long: "ens" must give "en" to enemy, "s" to spawn... and "sp" here.
      {"enemy_enemy_spawn", "enensp", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " / " + c.typed);
    EXPECT_EQ(nameMatchRank(QString::fromUtf8(c.name), QString::fromUtf8(c.typed)), c.rank);
  }
}

TEST(NameFilter, ListsBestFirstThenShorterWithinALimit) {
  const QList<QString> names = {"spawner_extra", "enemy_spawn", "respawn", "spawn", "spawner", "other"};
  EXPECT_EQ(rankNames(names, "spawn", 10), (QList<int>{3, 4, 0, 1, 2}));
  EXPECT_EQ(rankNames(names, "spawn", 2), (QList<int>{3, 4}));
  EXPECT_TRUE(rankNames(names, "zz", 10).isEmpty());
}

// A long name of one-letter words and a typed text that almost fits it
// must not take exponential time.
TEST(NameFilter, GivesUpOnPathologicalNames) {
  QString name;
  for (int i = 0; i < 60; ++i) name += QStringLiteral("a_");
  EXPECT_EQ(nameMatchRank(name, QString(40, u'a') + u'b'), -1);
}
