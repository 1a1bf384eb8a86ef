#include "app/PanelLayout.h"

#include "app/AppSettings.h"
#include "base/cInifile.h"

const QList<PanelDefinition>& panelDefinitions() {
  static const QList<PanelDefinition> panels = {
      {"fOutput", "Compile", {1, 2, 56, 70, true}},
      {"fTree", "Program inspector", {1, 4, 38, 30, true}},
      {"fDebug", "Debug", {1, 2, 62, 70, true}},
      {"fErrors", "Errors", {1, 2, 56, 70, true}},
      {"fProperties", "Properties", {1, 4, 38, 30, true}},
      {"fTodoList", "Vesko Tracker", {1, 2, 56, 70, true}},
      {"Form6", "Project Browser", {1, 3, 38, 30, true}},
  };
  return panels;
}

namespace {

int readNumber(cInifile& ini, const char* key, int fallback) {
  ini.setKey(QString::fromLatin1(key));
  ini.setDefault(QString::number(fallback));
  return int(cInifile::CLngDefault(ini.Value(), fallback));
}

void writeText(cInifile& ini, const char* key, const QString& value) {
  ini.setKey(QString::fromLatin1(key));
  ini.setValue(value);
}

}  // namespace

PanelSettings readPanelSettings(cInifile& ini, const PanelDefinition& panel) {
  const PanelSettings& d = panel.defaults;
  PanelSettings s;
  ini.setSection(panel.key);
  s.dockedState = readNumber(ini, "dockedSatate", d.dockedState);
  s.align = readNumber(ini, "align", d.align);
  if (s.align < 1 || s.align > 4) s.align = d.align;
  s.style = readNumber(ini, "style", d.style);
  // A size that is missing or not a positive number takes the default.
  const int percent = readNumber(ini, "percent", -1);
  s.percentStored = percent > 0;
  s.percent = s.percentStored ? percent : d.percent;
  ini.setKey(QStringLiteral("expanded"));
  ini.setDefault(QStringLiteral("True"));
  s.expanded = readBooleanSettingText(ini.Value()).value_or(d.expanded);
  return s;
}

void writePanelSettings(cInifile& ini, const QString& key, const PanelSettings& s) {
  ini.setSection(key);
  writeText(ini, "dockedSatate", QString::number(s.dockedState));
  writeText(ini, "align", QString::number(s.align));
  writeText(ini, "style", QString::number(s.style));
  writeText(ini, "percent", QString::number(s.percent));
  writeText(ini, "expanded", booleanSettingText(s.expanded));
}
