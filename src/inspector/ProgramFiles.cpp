#include "inspector/ProgramFiles.h"

#include <QSet>

#include "inspector/SymbolStore.h"

QStringList programFiles(const SymbolStore& store, const QString& mainSource) {
  QStringList files;
  QSet<QString> seen;
  // Depth first, so an include's own includes follow it as the compiler reads them.
  QStringList pending{mainSource};
  while (!pending.isEmpty()) {
    const QString file = pending.takeLast();
    if (file.isEmpty() || seen.contains(file)) continue;
    seen.insert(file);
    files << file;
    QStringList included;
    for (const staticNode* record : store.recordsOf(file))
      if (record->varType == u"INCLUDE") included << record->Name;
    for (auto it = included.crbegin(); it != included.crend(); ++it) pending << *it;
  }
  return files;
}
