/*
 * Checks ContentHash::of: equal bytes give equal hashes whatever array holds them, and the
 * recorded size matches the input. Changing a single bit, the byte order or the number of trailing
 * zeros gives a different hash.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <unordered_set>

#include "base/ContentHash.h"

namespace {

// Repeats the alphabet, so sample(77) is a to z twice and then a to y.
QByteArray sample(int size) {
  QByteArray bytes;
  for (int i = 0; i < size; ++i) bytes.append(char('a' + i % 26));
  return bytes;
}

}  // namespace

TEST(ContentHash, SameBytesSameHash) {
  const QByteArray bytes = sample(1000);
  EXPECT_EQ(ContentHash::of(bytes), ContentHash::of(QByteArray(bytes.constData(), bytes.size())));
  EXPECT_EQ(ContentHash::of(bytes).size, 1000);
  EXPECT_EQ(ContentHash::of({}).size, 0);
}

// Every single-bit change, in whole stripes and in the padded tail, shows.
TEST(ContentHash, AnyFlippedBitShows) {
  const QByteArray original = sample(77);
  // Each of the 616 variants, 77 bytes by 8 bits, must add a new value to the set, so none matches
  // the original or another variant.
  std::unordered_set<quint64> seen = {ContentHash::of(original).hash};
  for (int at = 0; at < original.size(); ++at)
    for (int bit = 0; bit < 8; ++bit) {
      QByteArray changed = original;
      changed[at] = char(changed[at] ^ (1 << bit));
      EXPECT_TRUE(seen.insert(ContentHash::of(changed).hash).second) << at << "/" << bit;
    }
}

// Edits that keep the same bytes in another order or pad with zeros.
TEST(ContentHash, MovedOrPaddedBytesShow) {
  const QByteArray stripes = sample(64);
  // Swaps the two 32-byte halves; swappedWords swaps only the first two 8-byte words.
  const QByteArray swappedStripes = stripes.mid(32) + stripes.left(32);
  const QByteArray swappedWords = stripes.mid(8, 8) + stripes.left(8) + stripes.mid(16);
  const struct {
    const char* name;
    QByteArray a, b;
  } cases[] = {
      {"stripes swapped", stripes, swappedStripes},
      {"words swapped between lanes", stripes, swappedWords},
      {"a zero added", QByteArray("ab"), QByteArray("ab\0", 3)},
      {"zeros of other lengths", QByteArray(32, '\0'), QByteArray(64, '\0')},
      {"empty against a zero", QByteArray(), QByteArray(1, '\0')},
  };
  // The zero cases differ only in length, so their hashes must differ even though no nonzero byte
  // is added.
  for (const auto& c : cases) EXPECT_NE(ContentHash::of(c.a), ContentHash::of(c.b)) << c.name;
}
