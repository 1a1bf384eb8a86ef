/*
 * Builds trackers by applying settings through cTracker's setters and giving each the next
 * collection ID, and makes deep copies of whole collections. Lookups by name lower-case both sides
 * and take the first match. Copy and CopyIn go through AddIndirect, so trackers are renumbered
 * from 1, and so are the items within each tracker.
 */
#include "tracker/cTrackerCollection.h"

cTracker& cTrackerCollection::Add(const QString& name, const QString& description, int32_t iconIndex,
                                  int32_t visibleColumns, int32_t sortColumn, int32_t sortOrder,
                                  bool autoExpandSelItems, bool colorItemsByPriority, bool colorOldItems,
                                  int32_t oldItemsDays) {
  cTracker tracker;
  tracker.setName(name);
  tracker.setIconIndex(iconIndex);
  tracker.setVisibleColumns(visibleColumns);
  tracker.setDescription(description);
  tracker.setSortColumn(sortColumn);
  tracker.setSortOrder(sortOrder);
  // Comes after setVisibleColumns, so true adds the description bit to the given mask: a mask of 0
  // ends as 1024.
  tracker.setAutoExpandSelItems(autoExpandSelItems);
  tracker.setColorItemsByPriority(colorItemsByPriority);
  tracker.setColorOldItems(colorOldItems);
  tracker.setOldItemsDays(oldItemsDays);
  // The ID is set after the settings and yields the key; Remove does not lower the counter, so
  // keys stay unique until Clear.
  tracker.id_ = ++counter_;
  const QString key = tracker.Key();
  return *trackers_.add(key, std::move(tracker));
}

cTracker& cTrackerCollection::AddWithDefaults(const QString& name) {
  // Sort column 5 is Module; order 2, not being 1, sorts descending.
  return Add(name, QString(), -1, cTracker::kAllColumns, 5, 2, false, true, true, 30);
}

cTracker& cTrackerCollection::AddIndirect(const cTracker& tracker) {
  // Because this goes through Add, a source with auto-expand on gets the description bit even if
  // its own mask lacked it.
  cTracker& added = Add(tracker.Name(), tracker.Description(), tracker.IconIndex(), tracker.VisibleColumns(),
                        tracker.SortColumn(), tracker.SortOrder(), tracker.AutoExpandSelItems(),
                        tracker.ColorItemsByPriority(), tracker.ColorOldItems(), tracker.OldItemsDays());
  for (const QString& category : tracker.CategoryCol()) added.AddCategory(category);
  for (const cTrackerItem& each : tracker) added.AddIndirect(each);
  return added;
}

cTracker* cTrackerCollection::item(const QString& key) const {
  return key.isEmpty() ? trackers_.at(1) : trackers_.byKey(key);
}

void cTrackerCollection::Clear() {
  trackers_.clear();
  counter_ = 0;
}

const cTracker* cTrackerCollection::findByName(const QString& name) const {
  const QString wanted = name.toLower();
  for (const cTracker& tracker : trackers_)
    if (tracker.Name().toLower() == wanted) return &tracker;
  return nullptr;
}

int32_t cTrackerCollection::IndexForName(const QString& name) const {
  const cTracker* found = findByName(name);
  // Returns the tracker's ID, which can differ from its position once trackers have been removed.
  return found ? found->ID() : 0;
}

QString cTrackerCollection::KeyForName(const QString& name) const {
  const cTracker* found = findByName(name);
  return found ? found->Key() : QString();
}

cTrackerCollection cTrackerCollection::Copy() const {
  cTrackerCollection copy;
  // tracker.Copy() makes a temporary that AddIndirect copies again; either way the new IDs run 1
  // to n.
  for (const cTracker& tracker : trackers_) copy.AddIndirect(tracker.Copy());
  return copy;
}

void cTrackerCollection::CopyIn(cTrackerCollection& target) const {
  // Copy first: the target may be this very collection.
  cTrackerCollection copies = Copy();
  target.Clear();
  for (const cTracker& tracker : copies) target.AddIndirect(tracker);
}
