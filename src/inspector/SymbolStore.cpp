#include "inspector/SymbolStore.h"

#include <QVarLengthArray>
#include <algorithm>
#include <cstring>

#include "base/Utf16Search.h"

namespace {

constexpr char16_t asciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c; }

const char16_t* unitsOf(const QString& text) { return reinterpret_cast<const char16_t*>(text.constData()); }

}  // namespace

bool CaselessKey::isAscii() const {
  if (hashed_) return ascii_;
  for (QChar c : text_)
    if (c.unicode() >= 128) return false;
  return true;
}

// Two keys are the same when their lower-case forms are. Nearly all keys are
// ASCII, compared here in place; the rest take QString::toLower(), whose
// result may even differ in length.
bool CaselessKey::operator==(const CaselessKey& other) const {
  const qsizetype size = text_.size();
  if (isAscii() && other.isAscii()) {
    if (size != other.text_.size()) return false;
    const char16_t* left = unitsOf(text_);
    const char16_t* right = unitsOf(other.text_);
    for (qsizetype i = 0; i < size; ++i)
      if (asciiLower(left[i]) != asciiLower(right[i])) return false;
    return true;
  }
  return text_.toLower() == other.text_.toLower();
}

// The hash of the lower-case form, so that it agrees with operator==.
size_t CaselessKey::hash(size_t seed) const {
  if (hashed_ && seed_ == seed) return hash_;
  const qsizetype size = text_.size();
  QVarLengthArray<char16_t, 256> lower(size);
  const char16_t* in = unitsOf(text_);
  bool nonAscii = false;
  qsizetype i = 0;
  for (; i + 4 <= size; i += 4) {
    std::uint64_t word;
    std::memcpy(&word, in + i, sizeof word);
    nonAscii |= utf16search::anyUnitNonAscii(word);
    word = utf16search::asciiLowered(word);
    std::memcpy(lower.data() + i, &word, sizeof word);
  }
  for (; i < size; ++i) {
    nonAscii |= in[i] >= 128;
    lower[i] = asciiLower(in[i]);
  }
  ascii_ = !nonAscii;
  hash_ = ascii_ ? qHash(QStringView(lower.constData(), size), seed) : qHash(text_.toLower(), seed);
  seed_ = seed;
  hashed_ = true;
  return hash_;
}

const staticNode* SymbolStore::add(staticNode record) {
  // One look-up both finds a taken key and makes the new entry.
  const qsizetype before = keyIndex_.size();
  const staticNode*& slot = keyIndex_[CaselessKey(record.Key)];
  if (keyIndex_.size() == before) return nullptr;
  records_.push_back(std::make_unique<staticNode>(std::move(record)));
  slot = records_.back().get();
  if (!lastFileRecords_ || lastFileRecords_->constFirst()->filename != slot->filename)
    lastFileRecords_ = &byFile_[slot->filename];
  lastFileRecords_->append(slot);
  return slot;
}

const staticNode* SymbolStore::byKey(const QString& key) const { return keyIndex_.value(CaselessKey(key)); }

void SymbolStore::removeRecordsOf(const QString& filename) {
  const auto found = byFile_.constFind(filename);
  if (found == byFile_.constEnd()) return;
  // A program in one file is rescanned whole each time: nothing else to keep.
  if (byFile_.size() == 1) {
    const qsizetype keys = keyIndex_.size();
    clear();
    keyIndex_.reserve(keys);  // about as many come back
    return;
  }
  lastFileRecords_ = nullptr;
  for (const staticNode* record : *found) keyIndex_.remove(CaselessKey(record->Key));
  byFile_.erase(found);
  std::erase_if(records_, [&](const std::unique_ptr<staticNode>& record) { return record->filename == filename; });
}

void SymbolStore::clear() {
  lastFileRecords_ = nullptr;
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
