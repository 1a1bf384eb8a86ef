#pragma once

#include "base/KeyedCollection.h"
#include "tracker/cDeveloper.h"

// The project's developers in order, numbered by their own ID counter, and
// the default developer (the submitter of new tracker items).
class cDeveloperCollection {
 public:
  // A new developer with the next ID, appended under its hex key.
  cDeveloper& Add(const QString& name, const QString& realName, const QString& mail);

  // By 1-based position, or by key (an empty key selects position 1);
  // nullptr when there is no such developer.
  cDeveloper* item(int position) const { return developers_.at(position); }
  cDeveloper* item(const QString& key) const;

  int Count() const { return developers_.count(); }
  bool Remove(int position) { return developers_.removeAt(position); }
  bool Remove(const QString& key) { return developers_.removeKey(key); }
  // Removes everyone and starts the numbering again at 1.
  void Clear();

  // ID of the first developer with that name (letter case ignored), 0 when none.
  int32_t IDForName(const QString& name) const;

  const QString& defaultDev() const { return defaultDev_; }
  // Keeps the name only when a developer has it; otherwise clears it.
  void setDefaultDev(const QString& name);

  auto begin() { return developers_.begin(); }
  auto end() { return developers_.end(); }
  auto begin() const { return developers_.begin(); }
  auto end() const { return developers_.end(); }

 private:
  KeyedCollection<cDeveloper> developers_;
  int32_t counter_ = 0;
  QString defaultDev_;
};
