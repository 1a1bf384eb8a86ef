#pragma once

#include <QList>
#include <QString>

#include "search/SearchScope.h"

// Every use of a Fenix name in the scope's files: whole words, letter case
// ignored as Fenix ignores it, strings and comments left out. Open
// documents are read as shown. Files that cannot be read are listed with
// the reason, as a search lists them.
QList<FileSearchResult> findUses(const SearchScope& scope, const QString& name, const SearchLimits& limits = {});
