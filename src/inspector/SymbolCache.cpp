/*
 * Turns a SymbolStore into the cache text of nine lines per record, and turns that text back into
 * a store. toBytes walks the store in order, skips any record with a field that one code-page line
 * cannot carry, joins the remaining lines with CR LF and encodes them, and write hands those bytes
 * to the atomic file writer. read caps the size, then readBytes parses the lines into a local
 * list, checking the line count, the numbers and the keys. Only after every record passes does it
 * clear the store and add them, so a rejected file changes nothing.
 */
#include "inspector/SymbolCache.h"

#include <QFile>
#include <QSet>
#include <algorithm>
#include <optional>
#include <QFileInfo>
#include <vector>

#include "base/AtomicFile.h"
#include "base/FileReading.h"
#include "base/Cp1252.h"
#include "editor/TextLines.h"
#include "inspector/SymbolStore.h"

namespace symbolcache {

namespace {

// Each record takes this many consecutive lines, so 18 lines give two records and 19 lines fail.
constexpr int kLinesPerRecord = 9;
// Far beyond any real program's cache (a 100,000-line game writes about 2 MB).
constexpr qint64 kMaxCacheBytes = 256LL * 1024 * 1024;

// True when the field survives as one line: it holds no CR or LF, and a round trip through the
// code page gives back the same text, so no character is lost or replaced.
bool fitsOneLine(const QString& field) {
  return !field.contains(u'\r') && !field.contains(u'\n') && cp1252::decode(cp1252::encode(field)) == field;
}

// Accepts only a base-10 integer inside the qint16 range, so "40000" or "12a" gives nullopt, and
// that makes readBytes reject the whole file.
std::optional<qint16> wholeNumber(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok, 10);
  if (!ok || value < -32768 || value > 32767) return std::nullopt;
  return static_cast<qint16>(value);
}

}  // namespace

QStringList recordLines(const staticNode& record) {
  return {record.father,     record.filename,   QString::number(record.Icon),
          record.Key,        QString::number(record.lineNum), record.Name,
          record.parameters, record.varType,    record.varAmbient};
}

QByteArray toBytes(const SymbolStore& store) {
  QString text;
  for (int i = 0; i < store.count(); ++i) {
    const QStringList lines = recordLines(store.at(i));
    // An unfit record is dropped whole, because writing only part of it would shift every later
    // record's lines out of step.
    if (!std::all_of(lines.begin(), lines.end(), fitsOneLine)) continue;
    for (const QString& line : lines) text += line + QLatin1String("\r\n");
  }
  return cp1252::encode(text);
}

bool write(const QString& path, const SymbolStore& store) { return writeFileAtomically(path, toBytes(store)); }

bool readBytes(const QByteArray& bytes, SymbolStore& store) {
  if (bytes.size() > kMaxCacheBytes) return false;
  // Empty input counts as zero lines, so it passes the count check and leaves an empty store.
  const QStringList lines = bytes.isEmpty() ? QStringList() : textlines::fileLines(cp1252::decode(bytes));
  if (lines.size() % kLinesPerRecord != 0) return false;
  std::vector<staticNode> records;
  records.reserve(static_cast<std::size_t>(lines.size() / kLinesPerRecord));
  QSet<QString> keys;
  for (qsizetype first = 0; first < lines.size(); first += kLinesPerRecord) {
    const auto icon = wholeNumber(lines.at(first + 2));
    const auto lineNum = wholeNumber(lines.at(first + 4));
    const QString& key = lines.at(first + 3);
    // Keys are compared lower-cased to match the store's caseless index, so "Foo" after "foo"
    // fails the whole read instead of being dropped without notice by add().
    if (!icon || !lineNum || keys.contains(key.toLower())) return false;
    keys.insert(key.toLower());
    records.push_back(staticNode{.filename = lines.at(first + 1), .Name = lines.at(first + 5), .Icon = *icon,
                                 .lineNum = *lineNum, .father = lines.at(first), .Key = key,
                                 .varType = lines.at(first + 7), .varAmbient = lines.at(first + 8),
                                 .parameters = lines.at(first + 6)});
  }
  // Clearing happens only after every record has passed.
  store.clear();
  for (staticNode& record : records) store.add(std::move(record));
  return true;
}

bool read(const QString& path, SymbolStore& store) {
  // Checking the size first keeps an oversized file from being loaded at all, and readBytes checks
  // again on the bytes actually read.
  if (QFileInfo(path).size() > kMaxCacheBytes) return false;
  QByteArray bytes;
  return readWholeFile(path, &bytes) && bytes.size() <= kMaxCacheBytes && readBytes(bytes, store);
}

}  // namespace symbolcache
