#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class cTracker;
class cTrackerItem;

// What the tracker panel shows for a tracker, computed without widgets so
// the panel and `corvane-cli tracker list` show the same texts, colours and
// order.
namespace trackertable {

inline constexpr int kColumnCount = 13;

// Column numbers as trackers store them in SortColumn.
enum ColumnNumber {
  kCheckBox = 1, kStatus, kSummary, kCategory, kModule, kAssignedTo, kProgress,
  kPriority, kCreated, kModified, kClosed, kSubmittedBy, kDescription
};

enum class SortKind { Icon, ExtraIcon, Text, Numeric, Date };
enum class Align { Left, Center, Right };

struct Column {
  int number;
  const char* name;    // as the context menu and the tracker manager list it
  const char* header;  // empty: the header shows an icon instead
  int width;           // pixels; 0 for the view's default
  bool fixedWidth;
  Align alignment;
  SortKind sortKind;
  int32_t bit;  // of cTracker::VisibleColumns
};

// The thirteen columns in panel order (index = number - 1).
const std::array<Column, kColumnCount>& columns();
const Column& column(int number);

struct Rgb {
  int r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kPriorityText{0, 48, 156};
inline constexpr Rgb kOldDateText{204, 17, 27};
// The background of priority p (1..5) when rows are tinted.
Rgb priorityTint(int32_t priority);

// One row of the panel.
struct Row {
  const cTrackerItem* item = nullptr;
  int32_t id = -1;
  std::array<QString, kColumnCount> texts;  // index = column number - 1
  bool closed = false;                      // ticked box, struck-through texts
  bool locked = false;                      // lock mark
  bool hidden = false;                      // hidden mark; left out unless hidden items show
  int completed = 0;                        // the bar
  std::optional<Rgb> background;            // columns 1..12, when tinted by priority
  std::optional<Rgb> textColour;            // columns 1..12, when tinted by priority
  bool old = false;                         // the Created text is red

  const QString& text(int number) const { return texts[number - 1]; }
  // The Created cell's colour: red when old, else the row's text colour.
  std::optional<Rgb> colourOf(int number) const;
};

// A date as the panel writes it: the locale's short date format. The zero
// date is 30 December 1899; a value that is no date gives an empty text.
QString shortDate(double oleDate, const QLocale& locale = QLocale());

// The row of `item` of `tracker` as it looks on `today`.
Row rowOf(const cTracker& tracker, const cTrackerItem& item, const QDate& today,
          const QLocale& locale = QLocale());

// Every item of `tracker` (hidden ones included) in the panel's order: the
// tracker's SortColumn and SortOrder (1 ascending, anything else descending;
// column 0 keeps collection order). Equal keys keep collection order.
std::vector<Row> rowsOf(const cTracker& tracker, const QDate& today = QDate::currentDate(),
                        const QLocale& locale = QLocale());
// The rows of every item in collection order, unsorted.
std::vector<Row> unsortedRowsOf(const cTracker& tracker, const QDate& today = QDate::currentDate(),
                                const QLocale& locale = QLocale());
// Positions into `rows` in the order that column and direction give.
std::vector<std::size_t> sortedOrder(const std::vector<Row>& rows, int columnNumber, int sortOrder);
void sortRows(std::vector<Row>& rows, int columnNumber, int sortOrder);

}  // namespace trackertable
