/*
 * Indexes a word list for searches without regard to case, skipping entry 0. It keeps a hash from
 * each lower-cased entry to its first index, and, for each three-character piece, the entries
 * holding it in ascending order. follow() rebuilds only when the list is a different one.
 */
#include "editor/WordListIndex.h"

namespace {

constexpr qsizetype kPieceLength = 3;

}  // namespace

void WordListIndex::follow(const QStringList& list) {
  // A shared list of the same size is taken as unchanged.
  if (list.isSharedWith(list_) && list.size() == list_.size()) return;
  list_ = list;
  rebuild();
}

WordListIndex::Piece WordListIndex::pieceAt(const QString& lower, qsizetype at) {
  // The three UTF-16 units take 16 bits each, so different pieces never share a key.
  return (Piece(lower[at].unicode()) << 32) | (Piece(lower[at + 1].unicode()) << 16) | lower[at + 2].unicode();
}

void WordListIndex::rebuild() {
  lower_.clear();
  firstByLower_.clear();
  entriesByPiece_.clear();
  lower_.reserve(list_.size());
  for (int i = 0; i < list_.size(); ++i) {
    const QString lower = list_.at(i).toLower();
    lower_ << lower;
    if (i == 0) continue;
    if (!firstByLower_.contains(lower)) firstByLower_.insert(lower, i);
    for (qsizetype at = 0; at + kPieceLength <= lower.size(); ++at) {
      QList<int>& entries = entriesByPiece_[pieceAt(lower, at)];
      // Indices arrive in ascending order, so checking the last one stops "aaaa" from listing its
      // entry twice under "aaa".
      if (entries.isEmpty() || entries.back() != i) entries << i;
    }
  }
}

int WordListIndex::exact(const QString& word) const { return firstByLower_.value(word.toLower(), -1); }

int WordListIndex::containing(const QString& text) const {
  const QString lower = text.toLower();
  // Texts shorter than a piece have no piece to look up, so every entry is scanned.
  if (lower.size() < kPieceLength) {
    for (int i = 1; i < lower_.size(); ++i)
      if (lower_[i].contains(lower)) return i;
    return -1;
  }
  const QList<int>* rarest = nullptr;
  for (qsizetype at = 0; at + kPieceLength <= lower.size(); ++at) {
    const auto found = entriesByPiece_.constFind(pieceAt(lower, at));
    if (found == entriesByPiece_.constEnd()) return -1;
    if (!rarest || found->size() < rarest->size()) rarest = &*found;
  }
  // The rarest list is in ascending order, so the first match found is the lowest index.
  for (const int i : *rarest)
    if (lower_[i].contains(lower)) return i;
  return -1;
}
