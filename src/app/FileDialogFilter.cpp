#include "app/FileDialogFilter.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

QString caseBlindPattern(const QString& pattern) {
  QString out;
  for (const QChar c : pattern) {
    if (c.isLetter() && c.toLower() != c.toUpper())
      out += '[' + QString(c.toLower()) + QString(c.toUpper()) + ']';
    else
      out += c;
  }
  return out;
}

QStringList convertedFilters(const QString& pipeFilter) {
  const QStringList parts = pipeFilter.split('|');
  QStringList filters;
  static const QRegularExpression parenthesised(QStringLiteral("\\s*\\([^)]*\\)\\s*$"));
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    description.remove(parenthesised);
    QStringList patterns;
    for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts))
      patterns << (p.trimmed() == QLatin1String("*.*") ? QStringLiteral("*") : caseBlindPattern(p.trimmed()));
    filters << description + " (" + patterns.join(' ') + ')';
  }
  return filters;
}

}  // namespace

QString qtFileDialogFilter(const QString& pipeFilter) { return convertedFilters(pipeFilter).join(QStringLiteral(";;")); }

QString qtFileDialogFilterAt(const QString& pipeFilter, int index) {
  const QStringList filters = convertedFilters(pipeFilter);
  return index >= 1 && index <= filters.size() ? filters[index - 1] : QString();
}
