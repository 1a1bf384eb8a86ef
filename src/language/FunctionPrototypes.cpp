#include "language/FunctionPrototypes.h"

#include "base/FileReading.h"
#include "base/IniDocument.h"
#include "base/cInifile.h"

namespace {

QStringList prototypesOf(const IniDocument::Section& section) {
  // The first entry of a key is the one read, whatever its letter case.
  QHash<QString, QString> values;
  for (auto it = section.entries.crbegin(); it != section.entries.crend(); ++it)
    values.insert(it->first.toLower(), it->second);
  const long count = cInifile::CLngDefault(values.value(QStringLiteral("qofprototipes"), QStringLiteral("0")), 0);
  // A section holds at most one prototype per key: a count beyond that
  // (a damaged file) would add nothing but empty texts.
  const long readable = qMin<long>(count, section.entries.size());
  QStringList prototypes;
  for (long k = 1; k <= readable; ++k) {
    const QString key = k == 1 ? QStringLiteral("prototipe") : QStringLiteral("prototipe") + QString::number(k);
    const QString text = values.value(key);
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
  const QList<IniDocument::Section> sections = IniDocument::fromBytes(bytes).allSections();
  QStringList names;
  for (const IniDocument::Section& section : sections) {
    names << section.name;
    const QString lower = section.name.toLower();
    if (result.byLowerName_.contains(lower)) continue;  // the first section of a name is the one read
    const QStringList prototypes = prototypesOf(section);
    if (!prototypes.isEmpty()) result.byLowerName_.insert(lower, prototypes);
  }
  result.names_ = cInifile::enumerated(names);
  return result;
}
