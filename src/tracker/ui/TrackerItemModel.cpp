/*
 * Table model over a vector of rows and an index vector shown_ that maps each table row to a
 * position in rows_. Sorting and hiding rebuild only shown_, so the rows themselves never move.
 * setRows and sortBy both reset the model around order(), and every other query reads through
 * rowAt. data answers each role from a field of the row, with column numbers taken as section + 1.
 */
#include "tracker/ui/TrackerItemModel.h"

#include <QColor>
#include <QFont>

#include "tracker/ui/TrackerIcons.h"

using namespace trackertable;

namespace {

QColor toColor(const Rgb& rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

Qt::Alignment toAlignment(Align align) {
  switch (align) {
    case Align::Center: return Qt::AlignCenter;
    case Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    // Every alignment other than Center and Right falls back to left; left and right are centred
    // vertically.
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

}  // namespace

void TrackerItemModel::setRows(std::vector<Row> rows, bool showHidden, int columnNumber, int sortOrder) {
  // The reset brackets the replacement so that views drop every index into the old rows.
  beginResetModel();
  rows_ = std::move(rows);
  // showHidden_ is kept so that later sortBy calls hide the same rows.
  showHidden_ = showHidden;
  order(columnNumber, sortOrder);
  endResetModel();
}

void TrackerItemModel::sortBy(int columnNumber, int sortOrder) {
  beginResetModel();
  order(columnNumber, sortOrder);
  endResetModel();
}

void TrackerItemModel::order(int columnNumber, int sortOrder) {
  shown_ = sortedOrder(rows_, columnNumber, sortOrder);
  // Hidden rows are removed after sorting, so the visible rows keep their sorted order.
  if (!showHidden_) std::erase_if(shown_, [this](std::size_t i) { return rows_[i].hidden; });
}

void TrackerItemModel::clear() {
  beginResetModel();
  rows_.clear();
  shown_.clear();
  endResetModel();
}

// A linear scan over the visible rows only: an item that is hidden or absent gives -1, and a hit
// gives the table row, not the position in rows_.
int TrackerItemModel::rowOfId(int32_t id) const {
  for (std::size_t i = 0; i < shown_.size(); ++i)
    if (rows_[shown_[i]].id == id) return static_cast<int>(i);
  return -1;
}

// The table is flat: any valid parent has no children.
int TrackerItemModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int TrackerItemModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant TrackerItemModel::cellFont(const Row& row, int number) const {
  // Columns before Summary get no font, so the delegate falls back to the view's font; from
  // Summary on, closed items are struck out.
  if (number < kSummary) return {};
  QFont font;
  font.setBold(number == kSummary);
  font.setStrikeOut(row.closed);
  return font;
}

QVariant TrackerItemModel::data(const QModelIndex& index, int role) const {
  // rowAt does not check bounds, so out-of-range rows are refused here.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const Row& row = rowAt(index.row());
  const int number = index.column() + 1;
  switch (role) {
    case Qt::DisplayRole:
      // Columns up to Status have no text; the delegate draws pictures there.
      return number <= kStatus ? QVariant() : QVariant(row.text(number));
    case Qt::ToolTipRole:
      return number == kSummary ? QVariant(row.text(kSummary)) : QVariant();
    case Qt::FontRole: return cellFont(row, number);
    case Qt::TextAlignmentRole: return QVariant(toAlignment(column(number).alignment));
    case Qt::BackgroundRole:
      // The tint covers the columns before Description only.
      return row.background && number < kDescription ? QVariant(toColor(*row.background)) : QVariant();
    case Qt::ForegroundRole: {
      const auto colour = row.colourOf(number);
      return colour ? QVariant(toColor(*colour)) : QVariant();
    }
    case IdRole: return row.id;
    case CompletedRole: return row.completed;
    case DescriptionRole: return row.text(kDescription);
    case ClosedRole: return row.closed;
    case LockedRole: return row.locked;
    case HiddenRole: return row.hidden;
    default: return {};
  }
}

QVariant TrackerItemModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Only horizontal headers of existing columns answer; section 0 is column 1.
  if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) return {};
  const Column& c = column(section + 1);
  switch (role) {
    case Qt::DisplayRole: return QString::fromLatin1(c.header);
    case Qt::DecorationRole:
      // Check box, status and priority headers show pictures 0, 6 and 5 of the table set.
      if (c.number == kCheckBox) return trackericons::tableIcon(0);
      if (c.number == kStatus) return trackericons::tableIcon(6);
      if (c.number == kPriority) return trackericons::tableIcon(5);
      return {};
    case Qt::ToolTipRole: return QString::fromLatin1(c.name);
    case Qt::TextAlignmentRole: return QVariant(toAlignment(c.alignment));
    default: return {};
  }
}
