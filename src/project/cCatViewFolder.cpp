/*
 * Splits the '|'-separated pattern text on demand; "*.prg|*.inc" gives two patterns, and index 1
 * is "*.inc".
 */
#include "project/cCatViewFolder.h"

#include <QStringList>

int cCatViewFolder::ExtCount() const {
  return extensions_.isEmpty() ? 0 : static_cast<int>(extensions_.count('|')) + 1;
}

QString cCatViewFolder::Ext(int index) const {
  const QStringList patterns = extensions_.split('|');
  if (extensions_.isEmpty() || index < 0 || index >= patterns.size()) return {};
  return patterns.at(index).trimmed();
}
