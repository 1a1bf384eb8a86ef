#include "app/PreferenceSettings.h"

#include "base/BooleanSetting.h"
#include "base/cInifile.h"

namespace {

void readBoolean(const cInifile& ini, const char* key, const char* fallback, bool& value) {
  if (const auto read = readBooleanSettingText(ini.read(QString::fromLatin1(key), QString::fromLatin1(fallback))))
    value = *read;
}

bool writeBoolean(cInifile& ini, const char* key, bool value) {
  return ini.write(QString::fromLatin1(key), value ? QStringLiteral("True") : QStringLiteral("False"));
}

}  // namespace

PreferenceSettings readPreferenceSettings(const QString& configFile) {
  PreferenceSettings s;
  const cInifile general(configFile, QStringLiteral("General"));
  s.askFileRegister = general.read(QStringLiteral("AskFileRegister"), QStringLiteral("YES")) != QLatin1String("NO");
  const cInifile appearance(configFile, QStringLiteral("Appearance"));
  readBoolean(appearance, "XPStyle", "1", s.xpStyle);
  readBoolean(appearance, "BitmapBacks", "0", s.bitmapBacks);
  const cInifile run(configFile, QStringLiteral("Run"));
  s.fenixPath = run.read(QStringLiteral("FenixPath"), QStringLiteral(" "));
  readBoolean(run, "Debug", "1", s.debug);
  readBoolean(run, "Filter", "0", s.filter);
  readBoolean(run, "DoubleBuffer", "0", s.doubleBuffer);
  readBoolean(run, "SaveOnExecute", "0", s.saveOnExecute);
  const cInifile editor(configFile, QStringLiteral("Editor"));
  readBoolean(editor, "CheckAsYouType", "1", s.checkAsYouType);
  return s;
}

bool writePreferenceSettings(const QString& configFile, const PreferenceSettings& s) {
  bool written = true;
  cInifile general(configFile, QStringLiteral("General"));
  written &= general.write(QStringLiteral("AskFileRegister"), s.askFileRegister ? QStringLiteral("YES") : QStringLiteral("NO"));
  cInifile appearance(configFile, QStringLiteral("Appearance"));
  written &= writeBoolean(appearance, "XPStyle", s.xpStyle);
  written &= writeBoolean(appearance, "BitmapBacks", s.bitmapBacks);
  cInifile run(configFile, QStringLiteral("Run"));
  written &= run.write(QStringLiteral("FenixPath"), s.fenixPath);
  written &= writeBoolean(run, "Debug", s.debug);
  written &= writeBoolean(run, "Filter", s.filter);
  written &= writeBoolean(run, "DoubleBuffer", s.doubleBuffer);
  written &= writeBoolean(run, "SaveOnExecute", s.saveOnExecute);
  cInifile editor(configFile, QStringLiteral("Editor"));
  written &= writeBoolean(editor, "CheckAsYouType", s.checkAsYouType);
  return written;
}
