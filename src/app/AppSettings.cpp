#include "app/AppSettings.h"

#include "base/cInifile.h"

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
