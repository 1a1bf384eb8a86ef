/*
 * Checks that decoding and re-encoding gives back all 256 byte values. The 0x80 to 0x9F range must
 * map to its code-page characters, with the five unassigned bytes kept as the matching C1
 * controls. Each unmappable character, including one outside the BMP, must become a single
 * question mark.
 */
#include <gtest/gtest.h>

#include "base/Cp1252.h"

TEST(Cp1252, EveryByteRoundTrips) {
  QByteArray all;
  for (int i = 0; i < 256; ++i) all.append(char(i));
  EXPECT_EQ(cp1252::encode(cp1252::decode(all)), all);
}

TEST(Cp1252, MapsTheHighRangeToItsUnicodeCharacters) {
  EXPECT_EQ(cp1252::decode("\x80\xe9\x9f"), QString::fromUtf8("€éŸ"));
  EXPECT_EQ(cp1252::decode("\x81\x8d\x8f\x90\x9d"), QString::fromUtf16(u"\u0081\u008d\u008f\u0090\u009d"));
  EXPECT_EQ(cp1252::encode(QString::fromUtf8("Año €")), QByteArray("A\xf1o \x80"));
}

TEST(Cp1252, WritesCharactersOutsideTheCodePageAsQuestionMarks) {
  EXPECT_EQ(cp1252::encode(QString::fromUtf8("a\u4e2db\U0001F600c")), QByteArray("a?b?c"));
}
