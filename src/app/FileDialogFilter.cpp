/*
 * Converts a pipe-separated filter, with descriptions and patterns taking turns, into Qt filter
 * strings: each pattern gets its letters in both cases, and a description without trailing
 * parentheses gets the plain patterns added.
 */
#include "app/FileDialogFilter.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

QString caseBlindPattern(const QString& pattern) {
  QString out;
  for (const QChar c : pattern) {
    // Only letters with distinct cases become a bracket pair, so "*.prg" gives "*.[pP][rR][gG]"
    // while "*", "." and digits stay as they are.
    if (c.isLetter() && c.toLower() != c.toUpper())
      out += '[' + QString(c.toLower()) + QString(c.toUpper()) + ']';
    else
      out += c;
  }
  return out;
}

// "Fenix Prg Files (*.prg) (*.[pP][rR][gG])": the dialog shows the text up to
// the last parentheses (details hidden) and matches what they hold.
QStringList convertedFilters(const QString& pipeFilter) {
  const QStringList parts = pipeFilter.split('|');
  QStringList filters;
  static const QRegularExpression parenthesised(QStringLiteral("\\([^)]*\\)$"));
  // Parts go in pairs; a last description without its pattern part is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString shown = parts[i].trimmed();
    QStringList plain;
    QStringList patterns;
    for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
      plain << p.trimmed().toLower();
      // "*.*" becomes "*", which also matches names without a dot.
      patterns << (p.trimmed() == QLatin1String("*.*") ? QStringLiteral("*") : caseBlindPattern(p.trimmed()));
    }
    if (!parenthesised.match(shown).hasMatch()) shown += " (" + plain.join(' ') + ')';
    filters << shown + " (" + patterns.join(' ') + ')';
  }
  return filters;
}

}  // namespace

QString qtFileDialogFilter(const QString& pipeFilter) { return convertedFilters(pipeFilter).join(QStringLiteral(";;")); }

QString qtFileDialogFilterAt(const QString& pipeFilter, int index) {
  const QStringList filters = convertedFilters(pipeFilter);
  // index is 1-based, so 0 or anything past the count gives an empty text.
  return index >= 1 && index <= filters.size() ? filters[index - 1] : QString();
}
