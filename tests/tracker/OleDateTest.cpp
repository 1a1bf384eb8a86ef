/*
 * Tests conversion between OLE automation dates (days since 1899-12-30, fraction as time of day)
 * and QDateTime, in both directions. It also covers rounding near midnight and the values that
 * can't be converted.
 */
#include <gtest/gtest.h>

#include <limits>

#include "tracker/OleDate.h"

TEST(OleDate, ConvertsBothWays) {
  struct Case { double ole; const char* wallClock; };
  for (const Case& c : {Case{0.0, "1899-12-30T00:00:00.000"}, Case{2.0, "1900-01-01T00:00:00.000"},
                        Case{45000.5, "2023-03-15T12:00:00.000"}, Case{-1.25, "1899-12-29T06:00:00.000"},
                        Case{36526.75, "2000-01-01T18:00:00.000"}}) {
    const QDateTime dt = oledate::toDateTime(c.ole);
    EXPECT_EQ(dt.toString("yyyy-MM-ddTHH:mm:ss.zzz"), c.wallClock) << c.ole;
    EXPECT_DOUBLE_EQ(oledate::fromDateTime(dt), c.ole) << c.ole;
  }
  // The wall clock of a local time is taken as it stands.
  EXPECT_DOUBLE_EQ(oledate::fromDateTime(QDateTime(QDate(2023, 3, 15), QTime(12, 0))), 45000.5);
  EXPECT_DOUBLE_EQ(oledate::fromDate(QDate(2023, 3, 15)), 45000.0);
}

TEST(OleDate, RoundsUpToTheNextMidnightAndRejectsImpossibleValues) {
  // 1.99999999999 lies so close to day 2 that it rounds to midnight of 1900-01-01.
  EXPECT_EQ(oledate::toDateTime(1.99999999999).toString("yyyy-MM-dd HH:mm"), "1900-01-01 00:00");
  // NaN, infinities and values out of range give an invalid QDateTime rather than a clamped one.
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -1e300, 1e300, 2958466.0, -657435.0})
    EXPECT_FALSE(oledate::toDateTime(bad).isValid()) << bad;
  // An invalid QDateTime converts to 0.0.
  EXPECT_EQ(oledate::fromDateTime(QDateTime()), 0.0);
}
