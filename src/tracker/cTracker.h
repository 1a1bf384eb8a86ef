#pragma once

#include <QSet>
#include <QStringList>
#include <cstdint>

#include "base/KeyedCollection.h"
#include "tracker/HexKey.h"
#include "tracker/cTrackerItem.h"

// One named list of items with its own categories and display settings.
// Trackers are never shared: copies are deep (see Copy).
class cTracker {
 public:
  // Bits of VisibleColumns.
  static constexpr int32_t kDescriptionBit = 1024;
  static constexpr int32_t kAllColumns = 8191;
  // Bit of a panel column by its number 1..13 (the bits do not follow the
  // column order); 0 for any other number.
  static int32_t columnBit(int columnNumber);

  cTracker() = default;
  cTracker(cTracker&&) noexcept = default;
  cTracker& operator=(cTracker&&) noexcept = default;

  int32_t ID() const { return id_; }
  QString Key() const { return hexKey(id_); }

  const QString& Name() const { return name_; }
  void setName(const QString& value) { name_ = value; }
  const QString& Description() const { return description_; }
  void setDescription(const QString& value) { description_ = value; }
  int32_t IconIndex() const { return iconIndex_; }
  void setIconIndex(int32_t value) { iconIndex_ = value; }
  int32_t VisibleColumns() const { return visibleColumns_; }
  void setVisibleColumns(int32_t value) { visibleColumns_ = value; }
  int32_t SortColumn() const { return sortColumn_; }
  void setSortColumn(int32_t value) { sortColumn_ = value; }
  int32_t SortOrder() const { return sortOrder_; }
  void setSortOrder(int32_t value) { sortOrder_ = value; }
  bool ColorItemsByPriority() const { return colorItemsByPriority_; }
  void setColorItemsByPriority(bool value) { colorItemsByPriority_ = value; }
  bool ColorOldItems() const { return colorOldItems_; }
  void setColorOldItems(bool value) { colorOldItems_ = value; }

  bool AutoExpandSelItems() const { return autoExpandSelItems_; }
  // Expanding the selected row needs descriptions shown: true also sets
  // ShowDescription; false leaves it alone.
  void setAutoExpandSelItems(bool value);

  int16_t OldItemsDays() const { return oldItemsDays_; }
  // Values below 1 become 1. Takes a wide value so that nothing is cut first.
  void setOldItemsDays(int32_t value);

  bool ShowDescription() const { return ColumnVisible(kDescriptionBit); }
  void setShowDescription(bool value) { setColumnVisible(kDescriptionBit, value); }

  // True when any of `bits` is visible.
  bool ColumnVisible(int32_t bits) const { return (visibleColumns_ & bits) != 0; }
  void setColumnVisible(int32_t bits, bool visible);

  // Category names, unique without regard to letter case.
  // False (and nothing added) for a name already in the list.
  bool AddCategory(const QString& name);
  bool RemoveCategory(int position);  // 1-based
  bool RemoveCategory(const QString& name);
  int CategoryCount() const { return static_cast<int>(categories_.size()); }
  const QStringList& CategoryCol() const { return categories_; }
  void CategoryClear();

  // Appends a copy of `item` (never `item` itself) with the next item ID and
  // returns the stored copy.
  cTrackerItem& AddIndirect(const cTrackerItem& item);
  // By 1-based position, or by key (an empty key selects position 1);
  // nullptr when there is no such item.
  cTrackerItem* item(int position) const { return items_.at(position); }
  cTrackerItem* item(const QString& key) const;
  int Count() const { return items_.count(); }
  bool Remove(int position) { return items_.removeAt(position); }
  bool Remove(const QString& key) { return items_.removeKey(key); }
  // Removes every item and starts the numbering again at 1.
  void Clear();
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  // A deep copy with ID -1: the settings (the mask taken last, exactly as it
  // is), the categories, and the items renumbered from 1.
  cTracker Copy() const;

 private:
  friend class cTrackerCollection;
  int32_t id_ = -1;
  QString name_;
  QString description_;
  int32_t iconIndex_ = -1;
  int32_t visibleColumns_ = kAllColumns;
  int32_t sortColumn_ = 0;
  int32_t sortOrder_ = 0;
  bool autoExpandSelItems_ = true;
  bool colorItemsByPriority_ = true;
  bool colorOldItems_ = true;
  int16_t oldItemsDays_ = 30;
  QStringList categories_;
  QSet<QString> categoryKeys_;  // lower-cased names, for the duplicate check
  KeyedCollection<cTrackerItem> items_;
  int32_t itemCounter_ = 0;
};
