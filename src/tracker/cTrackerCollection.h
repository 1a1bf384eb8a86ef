#pragma once

#include "base/KeyedCollection.h"
#include "tracker/cTracker.h"

// The project's trackers in order, numbered by the collection's ID counter.
class cTrackerCollection {
 public:
  cTrackerCollection() = default;
  cTrackerCollection(cTrackerCollection&&) noexcept = default;
  cTrackerCollection& operator=(cTrackerCollection&&) noexcept = default;

  // A new tracker, its settings applied through the setters in the order
  // Name, IconIndex, VisibleColumns, Description, SortColumn, SortOrder,
  // AutoExpandSelItems, ColorItemsByPriority, ColorOldItems, OldItemsDays
  // (so auto-expand on always ends with the description bit set), with the
  // next ID. Returns the stored tracker.
  cTracker& Add(const QString& name, const QString& description, int32_t iconIndex, int32_t visibleColumns,
                int32_t sortColumn, int32_t sortOrder, bool autoExpandSelItems, bool colorItemsByPriority,
                bool colorOldItems, int32_t oldItemsDays);
  // Add with the settings every tracker made from scratch gets: no
  // description, no icon, all columns, sorted by Module descending, no
  // auto-expand, coloured by priority, old items marked after 30 days.
  cTracker& AddWithDefaults(const QString& name);
  // Add with the settings of `tracker`, then its categories and copies of its
  // items (numbered from 1). `tracker` itself is left untouched.
  cTracker& AddIndirect(const cTracker& tracker);

  // By 1-based position, or by key (an empty key selects position 1);
  // nullptr when there is no such tracker.
  cTracker* item(int position) const { return trackers_.at(position); }
  cTracker* item(const QString& key) const;
  int Count() const { return trackers_.count(); }
  bool Remove(int position) { return trackers_.removeAt(position); }
  bool Remove(const QString& key) { return trackers_.removeKey(key); }
  // Removes every tracker and starts the numbering again at 1.
  void Clear();
  auto begin() { return trackers_.begin(); }
  auto end() { return trackers_.end(); }
  auto begin() const { return trackers_.begin(); }
  auto end() const { return trackers_.end(); }

  // ID (not position) of the first tracker with that name, letter case
  // ignored; 0 when none.
  int32_t IndexForName(const QString& name) const;
  // Key of that tracker, or the empty text.
  QString KeyForName(const QString& name) const;

  // Deep copy, trackers numbered 1..n.
  cTrackerCollection Copy() const;
  // Replaces the contents of `target` with deep copies of these trackers.
  void CopyIn(cTrackerCollection& target) const;

 private:
  const cTracker* findByName(const QString& name) const;

  KeyedCollection<cTracker> trackers_;
  int32_t counter_ = 0;
};
