#pragma once

#include <QString>

#include <QStringList>

class SymbolStore;
struct staticNode;

// The project's symbol cache: every record of the store, in store order, as
// nine lines (father, filename, Icon, Key, lineNum, Name, parameters,
// varType, varAmbient), Windows-1252 with CR LF line ends.
namespace symbolcache {

// The nine lines of one record, in file order.
QStringList recordLines(const staticNode& record);

// The file's bytes for the store's records (see write()).
QByteArray toBytes(const SymbolStore& store);

// Replaces the file with the store's records. A record the format cannot
// hold (a line break or a character outside the code page in a field) is
// left out: the next scan makes it again. False when the file could not be
// written (the old one then stays whole).
bool write(const QString& path, const SymbolStore& store);

// Replaces the store's content with the file's records. A missing file
// leaves the store as it is, and so does a damaged one (a line count that is
// no multiple of nine, a number that is no whole 16-bit number, a repeated
// key, an absurd size): it is ignored as a whole, never half applied.
// True when the store was replaced.
bool read(const QString& path, SymbolStore& store);

// The same check and replacement on the file's bytes.
bool readBytes(const QByteArray& bytes, SymbolStore& store);

}  // namespace symbolcache
