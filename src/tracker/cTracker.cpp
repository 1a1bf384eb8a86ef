/*
 * Implements a tracker's settings, its category list and its item store. Categories live in two
 * containers, an ordered list and a set of lower-cased names, and every add and remove changes
 * both. Items get IDs from the tracker's own counter. Copy rebuilds a fresh tracker through the
 * public setters and AddIndirect.
 */
#include "tracker/cTracker.h"

#include <algorithm>
#include <array>

int32_t cTracker::columnBit(int columnNumber) {
  // Indexed by column number minus 1: column 8 (Priority) gives 512 and column 13 (Description)
  // gives 1024, the kDescriptionBit.
  static constexpr std::array<int32_t, 13> kBits = {1, 2, 4, 8, 16, 32, 64, 512, 128, 256, 4096, 2048, 1024};
  if (columnNumber < 1 || columnNumber > static_cast<int>(kBits.size())) return 0;
  return kBits[columnNumber - 1];
}

void cTracker::setAutoExpandSelItems(bool value) {
  autoExpandSelItems_ = value;
  if (value) setShowDescription(true);
}

void cTracker::setOldItemsDays(int32_t value) {
  // Clamped in 32 bits before narrowing, so 0 becomes 1 and 70000 becomes 32767 rather than
  // wrapping.
  oldItemsDays_ = static_cast<int16_t>(std::clamp<int32_t>(value, 1, INT16_MAX));
}

void cTracker::setColumnVisible(int32_t bits, bool visible) {
  if (visible)
    visibleColumns_ |= bits;
  else
    visibleColumns_ &= ~bits;
}

bool cTracker::AddCategory(const QString& name) {
  const QString folded = name.toLower();
  if (categoryKeys_.contains(folded)) return false;
  categoryKeys_.insert(folded);
  categories_.append(name);
  return true;
}

bool cTracker::RemoveCategory(int position) {
  if (position < 1 || position > CategoryCount()) return false;
  // The set entry is removed first, while the name can still be read from the list.
  categoryKeys_.remove(categories_.at(position - 1).toLower());
  categories_.removeAt(position - 1);
  return true;
}

bool cTracker::RemoveCategory(const QString& name) {
  const QString folded = name.toLower();
  for (int i = 0; i < CategoryCount(); ++i)
    if (categories_.at(i).toLower() == folded) return RemoveCategory(i + 1);
  return false;
}

void cTracker::CategoryClear() {
  categories_.clear();
  categoryKeys_.clear();
}

cTrackerItem& cTracker::AddIndirect(const cTrackerItem& item) {
  cTrackerItem copy = item.Copy();
  // Remove never lowers the counter, so item IDs and keys stay unique until Clear.
  copy.id_ = ++itemCounter_;
  const QString key = hexKey(copy.id_);
  return *items_.add(key, std::move(copy));
}

cTrackerItem* cTracker::item(const QString& key) const {
  return key.isEmpty() ? items_.at(1) : items_.byKey(key);
}

void cTracker::Clear() {
  items_.clear();
  itemCounter_ = 0;
}

cTracker cTracker::Copy() const {
  cTracker copy;
  copy.setAutoExpandSelItems(autoExpandSelItems_);
  copy.setColorItemsByPriority(colorItemsByPriority_);
  copy.setDescription(description_);
  copy.setIconIndex(iconIndex_);
  copy.setName(name_);
  copy.setSortColumn(sortColumn_);
  copy.setSortOrder(sortOrder_);
  // Set after setAutoExpandSelItems, which may turn the description bit on, so the copy's mask
  // ends exactly as the source's.
  copy.setVisibleColumns(visibleColumns_);
  copy.setColorOldItems(colorOldItems_);
  copy.setOldItemsDays(oldItemsDays_);
  for (const QString& category : categories_) copy.AddCategory(category);
  for (const cTrackerItem& each : items_) copy.AddIndirect(each);
  return copy;
}
