/*
 * Fills AppSettings from Config.ini. Each boolean key is read as text, with a fallback text, and
 * converted by readBooleanSettingText, while the run settings read their own section.
 * applyMenuStyles then derives the two style numbers from XPStyle.
 */
#include "app/AppSettings.h"

#include "base/BooleanSetting.h"
#include "base/cInifile.h"

namespace {

void readBoolean(const cInifile& ini, const char* key, const char* fallback, bool& setting) {
  const QString text = ini.read(QString::fromLatin1(key), QString::fromLatin1(fallback));
  // If the text is not a boolean, the setting keeps whatever value it already had.
  if (const auto value = readBooleanSettingText(text)) setting = *value;
}

}  // namespace

void readAppSettings(const QString& configFile, AppSettings& settings) {
  const cInifile appearance(configFile, QStringLiteral("Appearance"));
  readBoolean(appearance, "XPStyle", "1", settings.XPStyle);
  readBoolean(appearance, "BitmapBacks", "0", settings.BitmapBacks);
  settings.run.read(configFile);
  const cInifile editor(configFile, QStringLiteral("Editor"));
  readBoolean(editor, "CheckAsYouType", "1", settings.checkAsYouType);
  readBoolean(cInifile(configFile, QStringLiteral("General")), "ReopenLastSession", "1", settings.reopenLastSession);
}

void applyMenuStyles(AppSettings& settings) {
  settings.menuStyle = settings.XPStyle ? 1 : 0;
  settings.toolbarStyle = settings.XPStyle ? 2 : 0;
}
