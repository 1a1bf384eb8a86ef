#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>

#include "base/KeyedCollection.h"
#include "props/cProperty.h"

class QObject;
class UserInterface;

// The rows of the property sheet in the order they were added, keyed by
// their Key without regard to letter case.
class cProperties {
 public:
  explicit cProperties(UserInterface& ui) : ui_(ui) {}

  // Makes a row and stores it under `key`. Limits always apply (IsLimited is
  // true even without max and min). A failing step (a key already taken, a
  // combo value that is no number) is shown to the user and nothing is added.
  void Add(const QString& name, const QString& key, std::int32_t type, QObject* callingObject,
           const QString& callBackFunction, const QVariant& value, bool editable, std::int16_t max = 0,
           std::int16_t min = 0, bool canBeEmpty = false);

  // By key or by 1-based position; nullptr when there is none.
  cProperty* item(const QString& key) const { return rows_.byKey(key); }
  cProperty* item(int position) const { return rows_.at(position); }
  std::int16_t Count() const { return static_cast<std::int16_t>(rows_.count()); }
  void Remove(const QString& key) { rows_.removeKey(key); }
  void Remove(int position) { rows_.removeAt(position); }
  void Clear() { rows_.clear(); }

  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

 private:
  UserInterface& ui_;
  KeyedCollection<cProperty> rows_;
};
