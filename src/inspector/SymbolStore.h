#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <memory>
#include <vector>

#include "inspector/staticNode.h"

// A key as the store compares it: without regard to letter case. It shares
// the record's text, so indexing a record copies nothing, and it keeps its
// hash, which the index asks for again each time it grows.
class CaselessKey {
 public:
  explicit CaselessKey(const QString& text) : text_(text) {}
  size_t hash(size_t seed) const;
  bool operator==(const CaselessKey& other) const;

 private:
  bool isAscii() const;

  QString text_;
  mutable size_t hash_ = 0;
  mutable size_t seed_ = 0;
  mutable bool hashed_ = false;
  mutable bool ascii_ = false;  // known once hashed_
};
inline size_t qHash(const CaselessKey& key, size_t seed = 0) { return key.hash(seed); }

// The program-wide collection of symbols, keyed by staticNode::Key (compared
// without regard to letter case) and kept in the order records were added.
// It outlives scans and projects: the scanner replaces the records of each
// file it reads, the symbol cache saves and restores the whole of it.
// Removing one file's records and finding them are cheap, because a scan
// does both for every file it meets.
class SymbolStore {
 public:
  SymbolStore() = default;
  SymbolStore(const SymbolStore&) = delete;
  SymbolStore& operator=(const SymbolStore&) = delete;

  // Appends the record; nullptr (and nothing added) when its key is taken.
  const staticNode* add(staticNode record);
  const staticNode* byKey(const QString& key) const;
  bool containsKey(const QString& key) const { return byKey(key) != nullptr; }

  int count() const { return static_cast<int>(records_.size()); }
  bool isEmpty() const { return records_.empty(); }
  // 0-based, in store order.
  const staticNode& at(int index) const { return *records_.at(static_cast<std::size_t>(index)); }

  // The records whose filename is exactly this path, in store order.
  QList<const staticNode*> recordsOf(const QString& filename) const { return byFile_.value(filename); }
  bool hasRecordsOf(const QString& filename) const { return byFile_.contains(filename); }
  void removeRecordsOf(const QString& filename);
  void clear();

  // All records in store order.
  QList<const staticNode*> records() const;

 private:
  std::vector<std::unique_ptr<staticNode>> records_;
  QHash<CaselessKey, const staticNode*> keyIndex_;
  QHash<QString, QList<const staticNode*>> byFile_;
  // The list of the file records were last added for: a scan adds a file's
  // records one after the other, and the path need not be hashed each time.
  QList<const staticNode*>* lastFileRecords_ = nullptr;
};
