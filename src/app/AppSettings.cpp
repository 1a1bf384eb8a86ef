#include "app/AppSettings.h"

#include "base/cInifile.h"

std::optional<bool> readBooleanSettingText(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
  if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
  bool isNumber = false;
  const double number = trimmed.toDouble(&isNumber);
  if (isNumber) return number != 0.0;
  return std::nullopt;
}

QString booleanSettingText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

namespace {

QString readKey(cInifile& ini, const char* key, const char* fallback) {
  ini.setKey(QString::fromLatin1(key));
  ini.setDefault(QString::fromLatin1(fallback));
  return ini.Value();
}

void readBoolean(cInifile& ini, const char* key, const char* fallback, bool& setting) {
  if (const auto value = readBooleanSettingText(readKey(ini, key, fallback))) setting = *value;
}

}  // namespace

void readAppSettings(cInifile& ini, AppSettings& settings) {
  ini.setSection(QStringLiteral("Appearance"));
  readBoolean(ini, "XPStyle", "1", settings.XPStyle);
  readBoolean(ini, "BitmapBacks", "0", settings.BitmapBacks);
  ini.setSection(QStringLiteral("Run"));
  settings.FenixPath = readKey(ini, "FenixPath", " ");
  readBoolean(ini, "Debug", "1", settings.Debug);
  readBoolean(ini, "Filter", "0", settings.Filter);
  readBoolean(ini, "DoubleBuffer", "0", settings.DoubleBuffer);
}

void applyMenuStyles(AppSettings& settings) {
  settings.menuStyle = settings.XPStyle ? 1 : 0;
  settings.toolbarStyle = settings.XPStyle ? 2 : 0;
}
