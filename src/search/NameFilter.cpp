#include "search/NameFilter.h"

#include <algorithm>
#include <array>

namespace {

bool isSeparator(QChar c) { return c == u'_' || c == u'.' || c == u'-' || c == u' '; }

// Where the name's words start; a name of more words than this is matched
// by its first ones only. Kept on the stack: ranking runs on every key over
// every symbol.
constexpr int kMaxWords = 48;
struct WordStarts {
  std::array<qsizetype, kMaxWords> at;
  qsizetype size = 0;
};

WordStarts wordStarts(QStringView name) {
  WordStarts starts;
  for (qsizetype i = 0; i < name.size() && starts.size < kMaxWords; ++i) {
    if (isSeparator(name.at(i))) continue;
    const bool afterSeparator = i == 0 || isSeparator(name.at(i - 1));
    const bool capitalAfterSmall = i > 0 && name.at(i).isUpper() && name.at(i - 1).isLower();
    if (afterSeparator || capitalAfterSmall) starts.at[starts.size++] = i;
  }
  return starts;
}

QChar folded(QChar c) {
  const char16_t u = c.unicode();
  if (u < 128) return QChar(u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u);
  return c.toCaseFolded();
}

bool sameLetter(QChar a, QChar b) { return a == b || folded(a) == folded(b); }

// Whether the typed letters appear in the name in order: what every kind of
// match needs, and a cheap way to pass over most names.
bool lettersInOrder(QStringView name, QStringView typed) {
  qsizetype at = 0;
  for (QChar c : typed) {
    if (isSeparator(c)) continue;
    while (at < name.size() && !sameLetter(name.at(at), c)) ++at;
    if (at == name.size()) return false;
    ++at;
  }
  return true;
}

// Whether typed[from..] can be taken as starts of the words from `word` on,
// each piece the start of one word, words skipped freely.
bool piecesFit(QStringView name, const WordStarts& starts, QStringView typed, qsizetype from, qsizetype word,
               int& budget) {
  if (from == typed.size()) return true;
  if (--budget < 0) return false;  // a pathological name gives up rather than stall a key press
  for (qsizetype w = word; w < starts.size; ++w) {
    const qsizetype start = starts.at[w];
    qsizetype length = 0;
    while (from + length < typed.size() && start + length < name.size() && !isSeparator(name.at(start + length)) &&
           sameLetter(name.at(start + length), typed.at(from + length)))
      ++length;
    for (; length > 0; --length)
      if (piecesFit(name, starts, typed, from + length, w + 1, budget)) return true;
  }
  return false;
}

}  // namespace

int nameMatchRank(QStringView name, QStringView typed) {
  if (typed.isEmpty()) return 1;
  if (typed.size() > name.size() || !lettersInOrder(name, typed)) return -1;
  if (name.startsWith(typed, Qt::CaseInsensitive)) return typed.size() == name.size() ? 0 : 1;
  QStringView pieces = typed;
  // Separators typed only part words: "e_s" is "es".
  QString compact;
  if (std::any_of(typed.begin(), typed.end(), isSeparator)) {
    for (QChar c : typed)
      if (!isSeparator(c)) compact += c;
    pieces = compact;
  }
  int budget = 2000;
  if (!pieces.isEmpty() && piecesFit(name, wordStarts(name), pieces, 0, 0, budget)) return 2;
  if (name.contains(typed, Qt::CaseInsensitive)) return 3;
  return -1;
}

QList<int> rankNames(const QList<QString>& names, const QString& typed, int limit) {
  struct Ranked {
    int rank;
    qsizetype length;
    int position;
  };
  std::vector<Ranked> found;
  for (int i = 0; i < names.size(); ++i) {
    const int rank = nameMatchRank(names.at(i), typed);
    if (rank >= 0) found.push_back({rank, names.at(i).size(), i});
  }
  const auto better = [](const Ranked& a, const Ranked& b) {
    return std::tie(a.rank, a.length, a.position) < std::tie(b.rank, b.length, b.position);
  };
  const std::size_t kept = std::min<std::size_t>(found.size(), std::size_t(std::max(limit, 0)));
  std::partial_sort(found.begin(), found.begin() + kept, found.end(), better);
  QList<int> positions;
  for (std::size_t i = 0; i < kept; ++i) positions << found[i].position;
  return positions;
}
