#pragma once

#include <QSet>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

// An ordered collection whose elements are also reachable by a text key, as
// the program's data classes need: insertion order kept, lookup by key or by
// 1-based position, keys unique. Keys compare without regard to letter case
// unless the collection is made case-sensitive (paths on Linux).
// Elements live on the heap, so references stay valid while other elements
// come and go.
template <typename T>
class KeyedCollection {
 public:
  explicit KeyedCollection(Qt::CaseSensitivity keyCase = Qt::CaseInsensitive) : keyCase_(keyCase) {}
  KeyedCollection(const KeyedCollection&) = delete;
  KeyedCollection& operator=(const KeyedCollection&) = delete;
  KeyedCollection(KeyedCollection&&) noexcept = default;
  KeyedCollection& operator=(KeyedCollection&&) noexcept = default;

  // Appends `value` under `key`; nullptr (and nothing added) when the key is taken.
  T* add(const QString& key, T value) {
    const QString folded = fold(key);
    if (keys_.contains(folded)) return nullptr;
    keys_.insert(folded);
    entries_.push_back(Entry{key, std::make_unique<T>(std::move(value))});
    return entries_.back().value.get();
  }

  int count() const { return static_cast<int>(entries_.size()); }
  bool isEmpty() const { return entries_.empty(); }
  bool containsKey(const QString& key) const { return keys_.contains(fold(key)); }

  // 1-based; nullptr outside 1..count().
  T* at(int position) const {
    if (position < 1 || position > count()) return nullptr;
    return entries_[position - 1].value.get();
  }
  T* byKey(const QString& key) const {
    const int position = positionOfKey(key);
    return position ? at(position) : nullptr;
  }
  const QString& keyAt(int position) const { return entries_.at(position - 1).key; }

  // 1-based position of the key, 0 when absent.
  int positionOfKey(const QString& key) const {
    const QString folded = fold(key);
    if (!keys_.contains(folded)) return 0;
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (fold(entries_[i].key) == folded) return static_cast<int>(i) + 1;
    return 0;
  }

  bool removeAt(int position) {
    if (position < 1 || position > count()) return false;
    keys_.remove(fold(entries_[position - 1].key));
    entries_.erase(entries_.begin() + (position - 1));
    return true;
  }
  bool removeKey(const QString& key) { return removeAt(positionOfKey(key)); }
  void clear() {
    entries_.clear();
    keys_.clear();
  }

  // Iteration in order over the elements themselves.
  template <typename Base, typename Value>
  class Iterator {
   public:
    explicit Iterator(Base it) : it_(it) {}
    Value& operator*() const { return *it_->value; }
    Value* operator->() const { return it_->value.get(); }
    Iterator& operator++() {
      ++it_;
      return *this;
    }
    bool operator==(const Iterator& other) const { return it_ == other.it_; }
    bool operator!=(const Iterator& other) const { return it_ != other.it_; }

   private:
    Base it_;
  };

 private:
  struct Entry {
    QString key;
    std::unique_ptr<T> value;
  };

 public:
  using iterator = Iterator<typename std::vector<Entry>::iterator, T>;
  using const_iterator = Iterator<typename std::vector<Entry>::const_iterator, const T>;
  iterator begin() { return iterator(entries_.begin()); }
  iterator end() { return iterator(entries_.end()); }
  const_iterator begin() const { return const_iterator(entries_.cbegin()); }
  const_iterator end() const { return const_iterator(entries_.cend()); }

 private:
  QString fold(const QString& key) const { return keyCase_ == Qt::CaseInsensitive ? key.toLower() : key; }

  Qt::CaseSensitivity keyCase_;
  std::vector<Entry> entries_;
  QSet<QString> keys_;
};
