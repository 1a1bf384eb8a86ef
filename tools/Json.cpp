/*
 * Writes JSON text by hand. string escapes each character, real always keeps a decimal point, and
 * array and object join already-built values with ", ".
 */
#include "Json.h"

#include <QLocale>
#include <cmath>

namespace json {

QString string(const QString& text) {
  QString out;
  out.reserve(text.size() + 2);
  out += u'"';
  for (const QChar c : text) {
    switch (c.unicode()) {
      case '"': out += QLatin1String("\\\""); break;
      case '\\': out += QLatin1String("\\\\"); break;
      case '\n': out += QLatin1String("\\n"); break;
      case '\r': out += QLatin1String("\\r"); break;
      case '\t': out += QLatin1String("\\t"); break;
      default:
        if (c.unicode() < 0x20)
          out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
          out += c;
    }
  }
  out += u'"';
  return out;
}

QString number(qint64 value) { return QString::number(value); }

QString real(double value) {
  if (!std::isfinite(value)) return QStringLiteral("null");
  QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
  // The shortest form of 3.0 is "3", which reads back as an integer, so ".0" makes it "3.0". Texts
  // such as "2.5" or "1e+20" stay as they are.
  if (!text.contains('.') && !text.contains('e')) text += QLatin1String(".0");
  return text;
}

QString boolean(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

QString array(const QStringList& elements) { return '[' + elements.join(QLatin1String(", ")) + ']'; }

QString stringArray(const QStringList& texts) {
  QStringList elements;
  for (const QString& text : texts) elements << string(text);
  return array(elements);
}

QString object(const QList<QPair<QString, QString>>& members) {
  QStringList parts;
  // Only the names are escaped here. Each value must already be JSON text.
  for (const auto& [name, value] : members) parts << string(name) + QLatin1String(": ") + value;
  return '{' + parts.join(QLatin1String(", ")) + '}';
}

}  // namespace json
