/*
 * Tests symbolcache::write and read, which save a SymbolStore as nine CRLF-ended lines per record
 * and load them back. A round trip must give the same records in the same order, with keys still
 * found in any letter case. Records with a field the format can't hold are left out on writing. A
 * damaged, missing or oversized cache makes read fail and leaves the store untouched.
 */
#include <gtest/gtest.h>

#include "inspector/InspectorTestSupport.h"
#include "inspector/SymbolCache.h"

namespace {

// Three records make the baseline count that every failed read must leave: a process, a variable
// named años whose father is that process, and an include.
void fill(SymbolStore& store) {
  store.add({.filename = "/g/main.prg", .Name = "hero", .Icon = 0, .Key = "process|hero|/g/main.prg",
             .varType = "process", .parameters = "x, y"});
  store.add({.filename = "/g/main.prg", .Name = "años", .Icon = -1, .lineNum = 7, .father = "process|hero|/g/main.prg",
             .Key = "3|-1|años|process|hero|/g/main.prg|/g/main.prg", .varType = "var"});
  store.add({.filename = "/g/main.prg", .Name = "/g/lib.inc", .Key = "INCLUDE|/g/lib.inc|/g/main.prg",
             .varType = "INCLUDE"});
}

// Copies the records out in store order, so two stores compare by content and order rather than by
// pointer.
QList<staticNode> contentOf(const SymbolStore& store) {
  QList<staticNode> records;
  for (const staticNode* record : store.records()) records << *record;
  return records;
}

}  // namespace

TEST(SymbolCache, RoundTripInStoreOrder) {
  SourceFolder folder;
  const QString cache = folder.path("game.cache");
  SymbolStore written;
  fill(written);
  ASSERT_TRUE(symbolcache::write(cache, written));
  QFile file(cache);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The first record's lines in order are father (empty), file, icon, key, line number, name,
  // parameters, type and section (empty). The second record then opens with its father, its file
  // and icon -1.
  EXPECT_TRUE(file.readAll().startsWith("\r\n/g/main.prg\r\n0\r\nprocess|hero|/g/main.prg\r\n0\r\nhero\r\nx, y\r\n"
                                        "process\r\n\r\nprocess|hero|/g/main.prg\r\n/g/main.prg\r\n-1\r\n"));

  SymbolStore read;
  // The stale record must vanish: read replaces the store's content instead of adding to it.
  read.add({.Name = "stale", .Key = "stale"});
  ASSERT_TRUE(symbolcache::read(cache, read));
  EXPECT_EQ(contentOf(read), contentOf(written));
  // An upper-case lookup still succeeds after loading, so read records are indexed without regard
  // to letter case.
  EXPECT_NE(read.byKey("PROCESS|HERO|/g/main.prg"), nullptr);
}

TEST(SymbolCache, RecordsTheFormatCannotHoldAreLeftOut) {
  SourceFolder folder;
  SymbolStore written;
  fill(written);
  // A line break inside the file name and the name 名前 can't be stored; write still succeeds, and
  // only the three fill() records come back.
  written.add({.filename = "/g/line\nbreak.prg", .Name = "a", .Key = "k1"});
  written.add({.filename = "/g/main.prg", .Name = "名前", .Key = "k2"});
  ASSERT_TRUE(symbolcache::write(folder.path("c.cache"), written));
  SymbolStore read;
  ASSERT_TRUE(symbolcache::read(folder.path("c.cache"), read));
  EXPECT_EQ(read.count(), 3);
}

TEST(SymbolCache, ADamagedOrMissingCacheLeavesTheStoreAsItWas) {
  const QByteArray good = "f\r\n/a.prg\r\n4\r\nk\r\n0\r\nn\r\n\r\nvar\r\nglobal\r\n";
  // Each damaged file breaks one rule the reader keeps: nine lines per record, a decimal icon that
  // fits in 16 bits, a decimal line number, and keys unique regardless of letter case.
  const struct {
    const char* name;
    QByteArray bytes;
  } damaged[] = {
      {"line count not a multiple of nine", good + "extra\r\n"},
      {"non-numeric icon", QByteArray(good).replace("\r\n4\r\n", "\r\nfour\r\n")},
      {"icon beyond 16 bits", QByteArray(good).replace("\r\n4\r\n", "\r\n40000\r\n")},
      {"non-numeric line number", QByteArray(good).replace("\r\n0\r\n", "\r\n0x1\r\n")},
      {"repeated key in another letter case", good + QByteArray(good).replace("\r\nk\r\n", "\r\nK\r\n")},
  };
  SourceFolder folder;
  for (const auto& c : damaged) {
    SCOPED_TRACE(c.name);
    const QString cache = folder.write("d.cache", c.bytes);
    SymbolStore store;
    fill(store);
    // A refused file changes nothing: the three fill() records stay.
    EXPECT_FALSE(symbolcache::read(cache, store));
    EXPECT_EQ(store.count(), 3);
  }

  SymbolStore store;
  fill(store);
  EXPECT_FALSE(symbolcache::read(folder.path("missing.cache"), store));
  // An absurd size is refused before anything is read (a sparse file costs no disk).
  QFile huge(folder.path("huge.cache"));
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
  // 300 MiB, that is 314,572,800 bytes, made by resize so no data is written.
  ASSERT_TRUE(huge.resize(300LL * 1024 * 1024));
  huge.close();
  EXPECT_FALSE(symbolcache::read(huge.fileName(), store));
  EXPECT_EQ(store.count(), 3);

  // The good record alone is applied whole, replacing the store.
  EXPECT_TRUE(symbolcache::read(folder.write("g.cache", good), store));
  // Only the one record remains, and its ninth line landed in the section field.
  ASSERT_EQ(store.count(), 1);
  EXPECT_EQ(store.at(0).varAmbient, "global");
}
