/*
 * Converts between OLE Automation day numbers and Qt dates. toDateTime splits a value into a whole
 * day and a time-of-day fraction. fromDateTime and fromDate rebuild the number from a date's
 * fields, so a round trip keeps wall-clock times to the millisecond.
 */
#include "tracker/OleDate.h"

#include <QTimeZone>
#include <cmath>

namespace oledate {

namespace {

constexpr double kMinDate = -657434.0;  // 1 January 100
constexpr double kMaxDate = 2958466.0;  // 1 January 10000, exclusive
constexpr qint64 kMsPerDay = 24LL * 60 * 60 * 1000;

QDate epoch() { return QDate(1899, 12, 30); }

}  // namespace

QDateTime toDateTime(double date) {
  if (!std::isfinite(date) || date < kMinDate || date >= kMaxDate) return {};
  const double whole = std::trunc(date);
  // The fraction is taken as a positive time even before the epoch: -1.25 gives whole -1 and 0.25
  // of a day, which is 29 December 1899 06:00.
  qint64 ms = std::llround(std::fabs(date - whole) * kMsPerDay);
  qint64 days = static_cast<qint64>(whole);
  // For example, 0.99999999999 rounds to 86400000 ms and becomes 31 December 1899 00:00.
  if (ms >= kMsPerDay) {  // the time rounded up to the next midnight
    ms -= kMsPerDay;
    days += 1;
  }
  return QDateTime(epoch().addDays(days), QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)),
                   QTimeZone::utc());
}

double fromDateTime(const QDateTime& dateTime) {
  if (!dateTime.isValid()) return 0.0;
  const qint64 days = epoch().daysTo(dateTime.date());
  const double fraction = static_cast<double>(dateTime.time().msecsSinceStartOfDay()) / kMsPerDay;
  // Before the epoch the fraction counts forward from the (negative) day.
  return days >= 0 ? days + fraction : days - fraction;
}

double fromDate(const QDate& date) {
  return date.isValid() ? static_cast<double>(epoch().daysTo(date)) : 0.0;
}

double today() { return fromDate(QDate::currentDate()); }

double now() {
  const QDateTime clock = QDateTime::currentDateTime();
  // Milliseconds are dropped, so now() stores whole seconds.
  return fromDateTime(QDateTime(clock.date(), QTime(clock.time().hour(), clock.time().minute(), clock.time().second())));
}

}  // namespace oledate
