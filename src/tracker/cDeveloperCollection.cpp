/*
 * Stores developers under hex keys made from a counter and finds them by position, key or name,
 * with letter case ignored. The default developer name is kept only if some developer has it at
 * the time it is set.
 */
#include "tracker/cDeveloperCollection.h"

cDeveloper& cDeveloperCollection::Add(const QString& name, const QString& realName, const QString& mail) {
  cDeveloper developer(name, realName, mail);
  // Remove never lowers the counter, so IDs are not reused until Clear: after adding 1, 2 and 3
  // and removing 3, the next ID is 4.
  developer.id_ = ++counter_;
  return *developers_.add(developer.Key(), std::move(developer));
}

cDeveloper* cDeveloperCollection::item(const QString& key) const {
  return key.isEmpty() ? developers_.at(1) : developers_.byKey(key);
}

void cDeveloperCollection::Clear() {
  developers_.clear();
  counter_ = 0;
}

int32_t cDeveloperCollection::IDForName(const QString& name) const {
  const QString wanted = name.toLower();
  for (const cDeveloper& developer : developers_)
    if (developer.Name().toLower() == wanted) return developer.ID();
  return 0;
}

void cDeveloperCollection::setDefaultDev(const QString& name) {
  defaultDev_ = IDForName(name) > 0 ? name : QString();
}
