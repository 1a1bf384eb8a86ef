#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Searches over one word list, from entry 1 (entry 0 is never used), without
// regard to letter case. The lists hold tens of thousands of names and are
// searched on every key, so the index is built once per version of the list
// and a search looks at a handful of entries:
// - exact: a hash of the lower-cased names;
// - containing: the entries holding each three-character piece; a text of
//   three or more characters can only be in entries that hold all its pieces,
//   and the rarest piece gives the few entries to look at.
class WordListIndex {
 public:
  // Points the index at a list. The list is kept as a shallow copy, so any
  // change made to the caller's list afterwards gives it a new identity
  // and rebuilds the index at the next search; an unchanged list costs nothing.
  void follow(const QStringList& list);

  // The first entry whose lower-cased form contains the lower-cased text; -1 if none.
  int containing(const QString& text) const;
  // The first entry equal to the word without regard to case; -1 if none.
  int exact(const QString& word) const;

 private:
  using Piece = quint64;
  static Piece pieceAt(const QString& lower, qsizetype at);
  void rebuild();

  QStringList list_;
  QStringList lower_;
  QHash<QString, int> firstByLower_;
  QHash<Piece, QList<int>> entriesByPiece_;
};
