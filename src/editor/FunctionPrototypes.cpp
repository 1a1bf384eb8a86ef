#include "editor/FunctionPrototypes.h"

#include <QFile>

#include "base/FileReading.h"
#include "base/IniDocument.h"
#include "base/cInifile.h"

namespace {

bool startsSection(QByteArrayView line) { return line.trimmed().startsWith('['); }

// The file cut before every section header: each piece is read as a small
// document of its own, so a big file costs one pass and not one per lookup.
QList<QByteArray> sectionPieces(const QByteArray& bytes) {
  QList<QByteArray> pieces;
  qsizetype pieceStart = 0;
  qsizetype lineStart = 0;
  while (lineStart < bytes.size()) {
    qsizetype lineEnd = bytes.indexOf('\n', lineStart);
    if (lineEnd < 0) lineEnd = bytes.size();
    if (lineStart > pieceStart && startsSection(QByteArrayView(bytes).sliced(lineStart, lineEnd - lineStart))) {
      pieces << bytes.sliced(pieceStart, lineStart - pieceStart);
      pieceStart = lineStart;
    }
    lineStart = lineEnd + 1;
  }
  if (pieceStart < bytes.size()) pieces << bytes.sliced(pieceStart);
  return pieces;
}

QStringList prototypesOf(const IniDocument& ini, const QString& section) {
  const long count = cInifile::CLngDefault(ini.value(section, QStringLiteral("QOfPrototipes")).value_or("0"), 0);
  // A section holds at most one prototype per key: a count beyond that
  // (a damaged file) would add nothing but empty texts.
  const long readable = qMin<long>(count, ini.keys(section).size());
  QStringList prototypes;
  for (long k = 1; k <= readable; ++k) {
    const QString key = k == 1 ? QStringLiteral("Prototipe") : QStringLiteral("Prototipe") + QString::number(k);
    const QString text = ini.value(section, key).value_or(QString());
    if (!text.isEmpty()) prototypes << text;
  }
  return prototypes;
}

}  // namespace

FunctionPrototypes FunctionPrototypes::load(const QString& path) {
  QByteArray bytes;
  if (!readWholeFile(path, &bytes)) return {};
  return fromBytes(bytes);
}

FunctionPrototypes FunctionPrototypes::fromBytes(const QByteArray& bytes) {
  FunctionPrototypes result;
  for (const QByteArray& piece : sectionPieces(bytes)) {
    const IniDocument ini = IniDocument::fromBytes(piece);
    const QStringList sections = ini.sections();
    if (sections.isEmpty()) continue;
    const QString lower = sections.first().toLower();
    if (result.byLowerName_.contains(lower)) continue;  // the first section of a name is the one read
    const QStringList prototypes = prototypesOf(ini, sections.first());
    if (!prototypes.isEmpty()) result.byLowerName_.insert(lower, prototypes);
  }
  return result;
}
