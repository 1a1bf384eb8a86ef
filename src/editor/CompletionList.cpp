/*
 * Clears the entries and the selection, and finds the first entry that begins with a prefix,
 * ignoring case.
 */
#include "editor/CompletionList.h"

void CompletionList::clear() {
  items_.clear();
  selected_ = -1;
}

int CompletionList::findString(const QString& prefix) const {
  for (int i = 0; i < count(); ++i)
    if (items_.at(i).startsWith(prefix, Qt::CaseInsensitive)) return i;
  return -1;
}
