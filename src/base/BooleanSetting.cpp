/*
 * Reads "True" or "False" in any case after trimming, or else any finite number (" 0.0 " is false,
 * "2" is true); infinities, NaN and other text give no value.
 */
#include "base/BooleanSetting.h"

#include <cmath>

std::optional<bool> readBooleanSettingText(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
  if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
  bool isNumber = false;
  const double number = trimmed.toDouble(&isNumber);
  if (isNumber && std::isfinite(number)) return number != 0.0;
  return std::nullopt;
}

QString booleanSettingText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }
