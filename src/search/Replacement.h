#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "base/ContentHash.h"
#include "search/TextSearch.h"

// The changes chosen for one file in a replace: the matches to replace (as
// the search found them) and what the file held when it was searched.
struct FileReplacement {
  QString file;
  QList<SearchMatch> matches;
  QString replaceWith;
  ContentHash searchedContents;  // of the disk copy; unset for an open document's shown text
};

// The text with each match replaced. Every match must still hold the text it
// held when found, at its line and column; otherwise nothing is replaced and
// `problem` says where the text changed.
std::optional<QString> applyReplacements(const QString& text, const QList<SearchMatch>& matches,
                                         const QString& replaceWith, QString* problem);

// Replaces in a file that no document shows, as documents save: read and
// decoded as the editor reads it, written back atomically in its own
// encoding, byte order mark and line ends. Refused, with the reason and
// nothing written, when the file changed since it was searched (or while
// this runs), when a match no longer fits, or when the replacement holds
// characters its encoding cannot store.
bool replaceInClosedFile(const FileReplacement& change, QString* problem);
