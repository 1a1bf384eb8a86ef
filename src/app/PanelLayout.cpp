/*
 * Lists the docked panels with their default layouts, and reads or writes each panel's layout as
 * one Config.ini section named by its key, through cInifile.
 */
#include "app/PanelLayout.h"

#include "base/BooleanSetting.h"
#include "base/cInifile.h"

const QList<PanelDefinition>& panelDefinitions() {
  // Each default is given in PanelSettings field order: dockedState, align, style, percent,
  // expanded. Per the header, align 2 is bottom and 4 is right.
  static const QList<PanelDefinition> panels = {
      {"fOutput", "Compile", {1, 2, 56, 70, true}},
      {"fTree", "Program inspector", {1, 4, 38, 30, true}},
      {"fDebug", "Debug", {1, 2, 62, 70, true}},
      {"fErrors", "Errors", {1, 2, 56, 70, true}},
      {"fProperties", "Properties", {1, 4, 38, 30, true}},
      {"fTodoList", "Vesko Tracker", {1, 2, 56, 70, true}},
      {"Form6", "Project Browser", {1, 3, 38, 30, true}},
      {"fSearch", "Search", {1, 2, 56, 70, true}},
  };
  return panels;
}

namespace {

int readNumber(const cInifile& ini, const char* key, int fallback) {
  // The stored text is read with the fallback as its default, then converted by CLngDefault with
  // the same fallback, so missing and non-numeric values both give the fallback.
  return int(cInifile::CLngDefault(ini.read(QString::fromLatin1(key), QString::number(fallback)), fallback));
}

}  // namespace

PanelSettings readPanelSettings(const QString& configFile, const PanelDefinition& panel) {
  const PanelSettings& d = panel.defaults;
  PanelSettings s;
  const cInifile ini(configFile, panel.key);
  s.dockedState = readNumber(ini, "dockedSatate", d.dockedState);
  s.align = readNumber(ini, "align", d.align);
  // An align outside 1 to 4 takes the panel's default.
  if (s.align < 1 || s.align > 4) s.align = d.align;
  s.style = readNumber(ini, "style", d.style);
  // A size that is missing or not a positive number takes the default.
  const int percent = readNumber(ini, "percent", -1);
  s.percentStored = percent > 0;
  s.percent = s.percentStored ? percent : d.percent;
  s.expanded = readBooleanSettingText(ini.read(QStringLiteral("expanded"), QStringLiteral("True"))).value_or(d.expanded);
  return s;
}

void writePanelSettings(const QString& configFile, const QString& key, const PanelSettings& s) {
  cInifile ini(configFile, key);
  ini.write(QStringLiteral("dockedSatate"), QString::number(s.dockedState));
  ini.write(QStringLiteral("align"), QString::number(s.align));
  ini.write(QStringLiteral("style"), QString::number(s.style));
  // percent is written even when it holds the default, so the next read finds a positive stored
  // size and sets percentStored.
  ini.write(QStringLiteral("percent"), QString::number(s.percent));
  ini.write(QStringLiteral("expanded"), booleanSettingText(s.expanded));
}
