/*
 * Turns typed text into a finite double, and narrows a number or numeric text to a 16-bit integer.
 * toInt16 sends strings through readNumber, so text reaches both functions under the same rules,
 * while other variants convert directly.
 */
#include "props/NumberText.h"

#include <QRegularExpression>
#include <cfenv>
#include <cmath>

std::optional<double> readNumber(const QString& text) {
  static const QRegularExpression number(
      QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
  if (!number.match(text).hasMatch()) return std::nullopt;
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  // Matching text can still be too large, as in "1e400"; such a value is refused rather than
  // returned as infinity.
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::int16_t> toInt16(const QVariant& value) {
  std::optional<double> number;
  if (value.typeId() == QMetaType::QString) {
    number = readNumber(value.toString());
  } else {
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (ok && std::isfinite(d)) number = d;
  }
  if (!number) return std::nullopt;
  // The default rounding mode rounds halves to even.
  const double rounded = std::nearbyint(*number);
  // Rounding comes first. For example, 32767.5 rounds to the even 32768 and is refused, while
  // -32768.4 rounds to -32768 and is kept.
  if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
  return static_cast<std::int16_t>(rounded);
}
