/*
 * Reads and writes the preferences dialog's values in Config.ini through one cInifile per section:
 * General, Appearance and Editor, with the Run section handled by RunSettings itself. Reading
 * starts from the struct's initial values, so a value that cannot be read keeps them. Writing
 * tries every key and reports whether all of them succeeded.
 */
#include "app/PreferenceSettings.h"

#include "base/BooleanSetting.h"
#include "base/cInifile.h"

namespace {

void readBoolean(const cInifile& ini, const char* key, const char* fallback, bool& value) {
  // A missing key reads as the fallback text; text that readBooleanSettingText rejects leaves
  // `value` as it was.
  if (const auto read = readBooleanSettingText(ini.read(QString::fromLatin1(key), QString::fromLatin1(fallback))))
    value = *read;
}

}  // namespace

PreferenceSettings readPreferenceSettings(const QString& configFile) {
  PreferenceSettings s;
  const cInifile general(configFile, QStringLiteral("General"));
  // Any text but exactly "NO" ticks the box, so a missing key ("YES") and "no" both give true.
  s.askFileRegister = general.read(QStringLiteral("AskFileRegister"), QStringLiteral("YES")) != QLatin1String("NO");
  const cInifile appearance(configFile, QStringLiteral("Appearance"));
  readBoolean(appearance, "XPStyle", "1", s.xpStyle);
  readBoolean(appearance, "BitmapBacks", "0", s.bitmapBacks);
  s.run.read(configFile);
  const cInifile editor(configFile, QStringLiteral("Editor"));
  readBoolean(editor, "CheckAsYouType", "1", s.checkAsYouType);
  // ReopenLastSession lives in General, so the General reader made earlier is reused.
  readBoolean(general, "ReopenLastSession", "1", s.reopenLastSession);
  return s;
}

bool writePreferenceSettings(const QString& configFile, const PreferenceSettings& s) {
  bool written = true;
  cInifile general(configFile, QStringLiteral("General"));
  // `&=` records a failure but does not stop the writes that follow.
  written &= general.write(QStringLiteral("AskFileRegister"), s.askFileRegister ? QStringLiteral("YES") : QStringLiteral("NO"));
  cInifile appearance(configFile, QStringLiteral("Appearance"));
  written &= appearance.write(QStringLiteral("XPStyle"), booleanSettingText(s.xpStyle));
  written &= appearance.write(QStringLiteral("BitmapBacks"), booleanSettingText(s.bitmapBacks));
  written &= s.run.write(configFile);
  cInifile editor(configFile, QStringLiteral("Editor"));
  written &= editor.write(QStringLiteral("CheckAsYouType"), booleanSettingText(s.checkAsYouType));
  written &= general.write(QStringLiteral("ReopenLastSession"), booleanSettingText(s.reopenLastSession));
  return written;
}
