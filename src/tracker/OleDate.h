#pragma once

#include <QDate>
#include <QDateTime>

// Tracker dates are OLE Automation dates: days since 30 December 1899 00:00,
// the fraction being the time of day. For dates before that day the integer
// part counts backwards while the fraction still runs forwards (-1.25 is
// 29 December 1899 06:00).
namespace oledate {

// The wall-clock date and time of `date`, or an invalid QDateTime when the
// value is not a finite date between the years 100 and 9999. The result
// carries no time zone conversion (it is built as UTC so that no daylight
// saving gap can move it).
QDateTime toDateTime(double date);

// The OLE date of the wall-clock fields of `dateTime` (its zone is ignored),
// to the millisecond. 0 for an invalid QDateTime.
double fromDateTime(const QDateTime& dateTime);
double fromDate(const QDate& date);

// Today at 00:00.
double today();
// The wall-clock date and time now, to the second: when an item was made or changed.
double now();

}  // namespace oledate
