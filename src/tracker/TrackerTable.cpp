/*
 * Turns a tracker's items into display rows, with each column's text, colours and an "old" flag,
 * and orders them by the tracker's sort column. Column numbers start at 1, so a column's text sits
 * at texts[number - 1]. unsortedRowsOf builds every row with one shared DateTexts cache, and
 * rowsOf then calls sortRows. sortedOrder computes a stable permutation, by case-folded text for
 * text columns and by a numeric key for the others.
 */
#include "tracker/TrackerTable.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <limits>

#include "tracker/OleDate.h"
#include "tracker/cTracker.h"
#include "tracker/cTrackerItem.h"

namespace trackertable {

namespace {

// column(n) returns kColumns[n - 1], so the entries must stay in the order of their column
// numbers.
constexpr std::array<Column, kColumnCount> kColumns{{
    {kCheckBox, "CheckBox", "", 25, true, Align::Left, SortKind::Icon, 1},
    {kStatus, "Status", "", 35, true, Align::Left, SortKind::ExtraIcon, 2},
    {kSummary, "Summary", "Summary", 250, false, Align::Left, SortKind::Text, 4},
    {kCategory, "Category", "Category", 0, false, Align::Left, SortKind::Text, 8},
    {kModule, "Module", "Module", 0, false, Align::Left, SortKind::Text, 16},
    {kAssignedTo, "Assigned To", "Assigned To", 100, false, Align::Left, SortKind::Text, 32},
    {kProgress, "Progress", "Progress", 100, false, Align::Center, SortKind::Numeric, 64},
    {kPriority, "Priority", "", 25, true, Align::Center, SortKind::Numeric, 512},
    {kCreated, "Created", "Created", 70, false, Align::Right, SortKind::Date, 128},
    {kModified, "Modified", "Modified", 70, false, Align::Right, SortKind::Date, 256},
    {kClosed, "Closed", "Closed", 70, false, Align::Right, SortKind::Date, 4096},
    {kSubmittedBy, "Submitted by", "Submitted By", 100, false, Align::Left, SortKind::Text, 2048},
    {kDescription, "Detailed Description", "Detailed Description", 544, false, Align::Left, SortKind::Text, 1024},
}};

QString statusText(const cTrackerItem& item) {
  if (item.Locked()) return item.Hidden() ? QStringLiteral("locked hidden") : QStringLiteral("locked");
  return item.Hidden() ? QStringLiteral("hidden") : QString();
}

// The texts of 0..100, made once: every row needs two of them.
const QString& smallNumberText(int value, bool percent) {
  // A function-local static built by a lambda, so the 202 strings are made once, on first use.
  static const auto texts = [] {
    std::array<std::array<QString, 101>, 2> made;
    for (int i = 0; i <= 100; ++i) {
      made[0][static_cast<std::size_t>(i)] = QString::number(i);
      made[1][static_cast<std::size_t>(i)] = QString::number(i) + QLatin1Char('%');
    }
    return made;
  }();
  // value must lie within 0..100, which numberText checks before calling.
  return texts[percent ? 1 : 0][static_cast<std::size_t>(value)];
}

QString numberText(int32_t value, bool percent) {
  if (value >= 0 && value <= 100) return smallNumberText(value, percent);
  return percent ? QString::number(value) + QLatin1Char('%') : QString::number(value);
}

// Whole calendar days from the creation date to today; the time of day
// does not count. The day of an OLE date is its integer part, before the
// epoch too.
qint64 ageInDays(double created, const QDate& today) {
  // Such values count as age 0, which keeps the integer conversion below in range.
  if (!std::isfinite(created) || std::fabs(created) > 1e7) return 0;
  // For example, created 45000.75 and a today of day 45010 give 45010 - 45000 = 10.
  return static_cast<qint64>(oledate::fromDate(today)) - static_cast<qint64>(std::trunc(created));
}

// Formatting a date through the locale is the slowest part of a row, and
// trackers repeat dates a lot (every zero date, items made the same day).
class DateTexts {
 public:
  explicit DateTexts(const QLocale& locale) : locale_(locale) {}
  // Keyed by the day: the text shows no time of day.
  const QString& of(double oleDate) {
    const QDateTime date = oledate::toDateTime(oleDate);
    // Every invalid date shares kNoDay, and shortDate makes its text empty. A 0.0 date is valid
    // (30 December 1899) and is cached like any other day.
    const qint64 day = date.isValid() ? date.date().toJulianDay() : kNoDay;
    auto it = texts_.constFind(day);
    // The caller copies the returned text at once, before a later insert could rehash the table.
    if (it == texts_.constEnd()) it = texts_.insert(day, shortDate(oleDate, locale_));
    return *it;
  }

 private:
  static constexpr qint64 kNoDay = std::numeric_limits<qint64>::min();
  // A reference: a DateTexts must not outlive the locale it was given. Each one lives only inside
  // the function that builds the rows.
  const QLocale& locale_;
  QHash<qint64, QString> texts_;
};

Row makeRow(const cTracker& tracker, const cTrackerItem& item, const QDate& today, DateTexts& dates);

// A number that orders rows of a non-text column ascending.
double sortKey(const Row& row, int columnNumber) {
  const cTrackerItem& item = *row.item;
  switch (columnNumber) {
    // Booleans become 0 or 1, so in ascending order closed items follow open ones and hidden items
    // follow visible ones.
    case kCheckBox: return item.Closed() ? 1 : 0;
    case kStatus: return item.Hidden() ? 1 : 0;
    case kProgress: return item.Completed();
    case kPriority: return item.Priority();
    case kCreated: return item.DateCreated();
    case kModified: return item.DateModified();
    // Items still open have no closing date yet: they come after every closed one.
    case kClosed: return item.Closed() ? item.DateClosing() : std::numeric_limits<double>::infinity();
    default: return 0;
  }
}

}  // namespace

const std::array<Column, kColumnCount>& columns() { return kColumns; }
// at() throws std::out_of_range for any number outside 1..kColumnCount.
const Column& column(int number) { return kColumns.at(static_cast<std::size_t>(number - 1)); }

Rgb priorityTint(int32_t priority) {
  // Priority 3 gives {222, 203, 206}, and 28 gives {222, 3, 6}. Higher priorities look like 28,
  // and negative ones look like 0.
  const int p = std::clamp<int32_t>(priority, 0, 28);  // keeps the channels within 0..255
  return Rgb{222, 227 - 8 * p, 230 - 8 * p};
}

std::optional<Rgb> Row::colourOf(int number) const {
  // An old item's creation date takes the old-date colour over the row colour. The description
  // never takes one, and other columns take textColour, which is set only when colouring by
  // priority.
  if (number == kCreated && old) return kOldDateText;
  if (number == kDescription) return std::nullopt;
  return textColour;
}

QString shortDate(double oleDate, const QLocale& locale) {
  const QDateTime date = oledate::toDateTime(oleDate);
  return date.isValid() ? locale.toString(date.date(), QLocale::ShortFormat) : QString();
}

Row rowOf(const cTracker& tracker, const cTrackerItem& item, const QDate& today, const QLocale& locale) {
  // A lone row gets its own cache, so rowOf gives the same texts as a full table build.
  DateTexts dates(locale);
  return makeRow(tracker, item, today, dates);
}

namespace {

Row makeRow(const cTracker& tracker, const cTrackerItem& item, const QDate& today, DateTexts& dates) {
  Row row;
  row.item = &item;
  row.id = item.ID();
  row.closed = item.Closed();
  row.locked = item.Locked();
  row.hidden = item.Hidden();
  row.completed = item.Completed();
  row.texts[kCheckBox - 1] = item.Closed() ? QStringLiteral("[x]") : QStringLiteral("[ ]");
  row.texts[kStatus - 1] = statusText(item);
  row.texts[kSummary - 1] = item.Summary();
  row.texts[kCategory - 1] = item.Category();
  row.texts[kModule - 1] = item.Module();
  row.texts[kAssignedTo - 1] = item.AssignedTo();
  row.texts[kProgress - 1] = numberText(static_cast<int32_t>(item.Completed()), true);
  row.texts[kPriority - 1] = numberText(item.Priority(), false);
  row.texts[kCreated - 1] = dates.of(item.DateCreated());
  row.texts[kModified - 1] = dates.of(item.DateModified());
  // Open items show "not closed" instead of a closing date, which may still hold a leftover value.
  row.texts[kClosed - 1] = item.Closed() ? dates.of(item.DateClosing()) : QStringLiteral("not closed");
  row.texts[kSubmittedBy - 1] = item.SubmittedBy();
  row.texts[kDescription - 1] = item.DetailedDesc();
  if (tracker.ColorItemsByPriority()) {
    row.background = priorityTint(item.Priority());
    row.textColour = kPriorityText;
  }
  // The age must exceed OldItemsDays: with 30 days, an item exactly 30 days old is not yet marked.
  row.old = tracker.ColorOldItems() && ageInDays(item.DateCreated(), today) > tracker.OldItemsDays();
  return row;
}

}  // namespace

std::vector<std::size_t> sortedOrder(const std::vector<Row>& rows, int columnNumber, int sortOrder) {
  std::vector<std::size_t> order(rows.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // An out-of-range column leaves the rows in tracker order.
  if (columnNumber < 1 || columnNumber > kColumnCount) return order;
  // Only 1 means ascending. Any other sort order value sorts descending.
  const bool ascending = sortOrder == 1;
  if (column(columnNumber).sortKind == SortKind::Text) {
    // Folding each text once is cheaper than folding both sides of every comparison.
    const std::size_t index = static_cast<std::size_t>(columnNumber - 1);
    std::vector<QString> folded(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) folded[i] = rows[i].texts[index].toCaseFolded();
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      // Descending swaps the operands instead of negating the test. This keeps a strict ordering,
      // so stable_sort still leaves equal rows in tracker order.
      return ascending ? folded[a] < folded[b] : folded[b] < folded[a];
    });
  } else {
    std::vector<double> keys(rows.size());
    // Open items' infinite closing keys sort last in ascending order and first in descending
    // order.
    for (std::size_t i = 0; i < rows.size(); ++i) keys[i] = sortKey(rows[i], columnNumber);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return ascending ? keys[a] < keys[b] : keys[a] > keys[b]; });
  }
  return order;
}

// Rows are large: their positions are sorted, then each row moves once.
void sortRows(std::vector<Row>& rows, int columnNumber, int sortOrder) {
  // Checked here as well, so an invalid column moves no rows at all.
  if (columnNumber < 1 || columnNumber > kColumnCount) return;
  const std::vector<std::size_t> order = sortedOrder(rows, columnNumber, sortOrder);
  std::vector<Row> sorted;
  sorted.reserve(rows.size());
  // Each index appears once in order, so every row moves exactly once. The moved-from husks go
  // away with the old vector.
  for (std::size_t i : order) sorted.push_back(std::move(rows[i]));
  rows = std::move(sorted);
}

std::vector<Row> unsortedRowsOf(const cTracker& tracker, const QDate& today, const QLocale& locale) {
  std::vector<Row> rows;
  // Reserving Count() slots avoids regrowth while the rows are pushed.
  rows.reserve(static_cast<std::size_t>(tracker.Count()));
  DateTexts dates(locale);
  for (const cTrackerItem& item : tracker) rows.push_back(makeRow(tracker, item, today, dates));
  return rows;
}

std::vector<Row> rowsOf(const cTracker& tracker, const QDate& today, const QLocale& locale) {
  std::vector<Row> rows = unsortedRowsOf(tracker, today, locale);
  sortRows(rows, tracker.SortColumn(), tracker.SortOrder());
  return rows;
}

}  // namespace trackertable
