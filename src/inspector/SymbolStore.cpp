#include "inspector/SymbolStore.h"

#include <algorithm>

namespace {

// Keys are indexed lower-cased. Nearly all are ASCII, lowered here many
// times faster than by QString::toLower(), which the rest still takes.
QString foldedKey(const QString& key) {
  QString folded(key.size(), Qt::Uninitialized);
  QChar* out = folded.data();
  for (QChar c : key) {
    const char16_t u = c.unicode();
    if (u >= 128) return key.toLower();
    *out++ = u >= u'A' && u <= u'Z' ? QChar(u + (u'a' - u'A')) : c;
  }
  return folded;
}

}  // namespace

const staticNode* SymbolStore::add(staticNode record) {
  // One look-up both finds a taken key and makes the new entry.
  const qsizetype before = keyIndex_.size();
  const staticNode*& slot = keyIndex_[foldedKey(record.Key)];
  if (keyIndex_.size() == before) return nullptr;
  records_.push_back(std::make_unique<staticNode>(std::move(record)));
  slot = records_.back().get();
  byFile_[slot->filename].append(slot);
  return slot;
}

const staticNode* SymbolStore::byKey(const QString& key) const { return keyIndex_.value(foldedKey(key)); }

void SymbolStore::removeRecordsOf(const QString& filename) {
  const auto found = byFile_.constFind(filename);
  if (found == byFile_.constEnd()) return;
  for (const staticNode* record : *found) keyIndex_.remove(foldedKey(record->Key));
  byFile_.erase(found);
  std::erase_if(records_, [&](const std::unique_ptr<staticNode>& record) { return record->filename == filename; });
}

void SymbolStore::clear() {
  records_.clear();
  keyIndex_.clear();
  byFile_.clear();
}

QList<const staticNode*> SymbolStore::records() const {
  QList<const staticNode*> all;
  all.reserve(count());
  for (const auto& record : records_) all.append(record.get());
  return all;
}
