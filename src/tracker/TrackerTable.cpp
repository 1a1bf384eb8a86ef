#include "tracker/TrackerTable.h"

#include <algorithm>
#include <limits>

#include "tracker/OleDate.h"
#include "tracker/cTracker.h"
#include "tracker/cTrackerItem.h"

namespace trackertable {

namespace {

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
  QStringList marks;
  if (item.Locked()) marks << QStringLiteral("locked");
  if (item.Hidden()) marks << QStringLiteral("hidden");
  return marks.join(QLatin1Char(' '));
}

// Whole calendar days from the creation date to today; the time of day
// does not count.
qint64 ageInDays(double created, const QDate& today) {
  const QDateTime date = oledate::toDateTime(created);
  if (!date.isValid()) return 0;
  return date.date().daysTo(today);
}

// A number that orders rows of a non-text column ascending.
double sortKey(const Row& row, int columnNumber) {
  const cTrackerItem& item = *row.item;
  switch (columnNumber) {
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
const Column& column(int number) { return kColumns.at(static_cast<std::size_t>(number - 1)); }

Rgb priorityTint(int32_t priority) {
  const int p = std::clamp<int32_t>(priority, 0, 28);  // keeps the channels within 0..255
  return Rgb{222, 227 - 8 * p, 230 - 8 * p};
}

std::optional<Rgb> Row::colourOf(int number) const {
  if (number == kCreated && old) return kOldDateText;
  if (number == kDescription) return std::nullopt;
  return textColour;
}

QString shortDate(double oleDate, const QLocale& locale) {
  const QDateTime date = oledate::toDateTime(oleDate);
  return date.isValid() ? locale.toString(date.date(), QLocale::ShortFormat) : QString();
}

Row rowOf(const cTracker& tracker, const cTrackerItem& item, const QDate& today, const QLocale& locale) {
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
  row.texts[kProgress - 1] = QString::number(item.Completed()) + QLatin1Char('%');
  row.texts[kPriority - 1] = QString::number(item.Priority());
  row.texts[kCreated - 1] = shortDate(item.DateCreated(), locale);
  row.texts[kModified - 1] = shortDate(item.DateModified(), locale);
  row.texts[kClosed - 1] = item.Closed() ? shortDate(item.DateClosing(), locale) : QStringLiteral("not closed");
  row.texts[kSubmittedBy - 1] = item.SubmittedBy();
  row.texts[kDescription - 1] = item.DetailedDesc();
  if (tracker.ColorItemsByPriority()) {
    row.background = priorityTint(item.Priority());
    row.textColour = kPriorityText;
  }
  row.old = tracker.ColorOldItems() && ageInDays(item.DateCreated(), today) > tracker.OldItemsDays();
  return row;
}

void sortRows(std::vector<Row>& rows, int columnNumber, int sortOrder) {
  if (columnNumber < 1 || columnNumber > kColumnCount) return;
  const bool ascending = sortOrder == 1;
  if (column(columnNumber).sortKind == SortKind::Text) {
    const int index = columnNumber - 1;
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
      const int order = a.texts[index].compare(b.texts[index], Qt::CaseInsensitive);
      return ascending ? order < 0 : order > 0;
    });
    return;
  }
  std::vector<std::pair<double, std::size_t>> keys;
  keys.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) keys.emplace_back(sortKey(rows[i], columnNumber), i);
  std::stable_sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
    return ascending ? a.first < b.first : a.first > b.first;
  });
  std::vector<Row> sorted;
  sorted.reserve(rows.size());
  for (const auto& key : keys) sorted.push_back(std::move(rows[key.second]));
  rows = std::move(sorted);
}

std::vector<Row> rowsOf(const cTracker& tracker, const QDate& today, const QLocale& locale) {
  std::vector<Row> rows;
  rows.reserve(static_cast<std::size_t>(tracker.Count()));
  for (const cTrackerItem& item : tracker) rows.push_back(rowOf(tracker, item, today, locale));
  sortRows(rows, tracker.SortColumn(), tracker.SortOrder());
  return rows;
}

}  // namespace trackertable
