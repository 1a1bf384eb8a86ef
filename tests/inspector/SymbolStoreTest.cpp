#include <gtest/gtest.h>

#include "inspector/SymbolStore.h"

namespace {

staticNode record(const QString& key, const QString& file = QStringLiteral("/g/main.prg")) {
  return {.filename = file, .Name = key, .Key = key, .varType = QStringLiteral("var")};
}

}  // namespace

// Keys are the same when their lower-case forms are, ASCII or not.
TEST(SymbolStore, KeysIgnoreLetterCase) {
  struct Case {
    QString stored;
    QString asked;
    bool same;
  };
  const Case cases[] = {
      {"PROCESS|Hero|/g/Main.prg", "process|hero|/g/main.prg", true},
      {"process|hero|/g/main.prg", "process|hero|/g/main.prg|", false},
      {"process|hero", "process|herp", false},
      {QString::fromUtf8("var|ÄRGER|Ñu"), QString::fromUtf8("VAR|ärger|ñU"), true},
      {QString::fromUtf8("var|ärger"), "var|arger", false},
      // The Kelvin sign lowers to an ASCII k.
      {QString::fromUtf8("var|\u212Aey"), "VAR|key", true},
  };
  for (const Case& each : cases) {
    SymbolStore store;
    ASSERT_NE(store.add(record(each.stored)), nullptr);
    EXPECT_EQ(store.byKey(each.asked) != nullptr, each.same) << each.asked.toStdString();
    EXPECT_EQ(store.add(record(each.asked)) == nullptr, each.same) << each.asked.toStdString();
  }
}

// Thousands of keys over several files, as one scan adds them: every key is
// found in another case after the index has grown, and removing one file
// frees exactly its keys.
TEST(SymbolStore, ManyKeysAcrossFilesStayFoundAndRemovable) {
  SymbolStore store;
  const QStringList files{"/g/main.prg", "/g/a.inc", "/g/main.prg", "/g/b.inc"};
  for (int i = 0; i < 4000; ++i)
    ASSERT_NE(store.add(record(QStringLiteral("%1|Var_%2").arg(i).arg(i % 7), files.at(i / 1000))), nullptr);
  for (int i = 0; i < 4000; ++i) {
    const staticNode* found = store.byKey(QStringLiteral("%1|VAR_%2").arg(i).arg(i % 7));
    ASSERT_NE(found, nullptr) << i;
    EXPECT_EQ(found->filename, files.at(i / 1000));
  }
  EXPECT_EQ(store.recordsOf("/g/main.prg").size(), 2000);
  store.removeRecordsOf("/g/main.prg");
  EXPECT_EQ(store.count(), 2000);
  EXPECT_EQ(store.byKey("0|var_0"), nullptr);
  EXPECT_NE(store.byKey("1000|var_6"), nullptr);
  // Freed keys can be taken again, and the file's records are listed anew.
  EXPECT_NE(store.add(record("0|Var_0")), nullptr);
  EXPECT_NE(store.add(record("2500|var_1", "/g/a.inc")), nullptr);
  EXPECT_EQ(store.recordsOf("/g/main.prg").size(), 1);
  EXPECT_EQ(store.recordsOf("/g/a.inc").size(), 1001);
  // With the last file's records gone the store is empty, and takes them again.
  store.removeRecordsOf("/g/a.inc");
  store.removeRecordsOf("/g/b.inc");
  EXPECT_EQ(store.count(), 1);
  store.removeRecordsOf("/g/main.prg");
  EXPECT_TRUE(store.isEmpty());
  EXPECT_FALSE(store.hasRecordsOf("/g/main.prg"));
  EXPECT_EQ(store.byKey("0|var_0"), nullptr);
  EXPECT_NE(store.add(record("0|Var_0")), nullptr);
  EXPECT_EQ(store.recordsOf("/g/main.prg").size(), 1);
  EXPECT_EQ(store.byKey("0|VAR_0"), &store.at(0));
}
