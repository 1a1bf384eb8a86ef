#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// How well a typed text names something, as the locator ranks symbols and
// files: letter case never counts (Fenix ignores it). Lower is better; -1
// is no match.
//   0  the whole name
//   1  the start of the name
//   2  starts of its words in order: "ensp" and "e_s" name enemy_spawn,
//      "gS" names getScore (words are split at '_', '.', '-' and at capitals)
//   3  anywhere inside the name
int nameMatchRank(QStringView name, QStringView typed);

// The positions of `names` that `typed` names, best first (then shorter
// names, then in order), at most `limit`.
QList<int> rankNames(const QList<QString>& names, const QString& typed, int limit);
