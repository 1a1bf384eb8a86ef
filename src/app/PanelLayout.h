#pragma once

#include <QList>
#include <QString>


// One docked panel as Config.ini keeps it, in the section named by its key.
struct PanelSettings {
  int dockedState = 1;
  int align = 2;  // 1 top, 2 bottom, 3 left, 4 right
  int style = 0;
  int percent = 0;
  bool expanded = true;
  // False when `percent` is the panel's default, not a size written by a run.
  bool percentStored = false;
};

struct PanelDefinition {
  QString key;      // the Config.ini section
  QString caption;
  PanelSettings defaults;
};

// The docked panels in the order they are created.
const QList<PanelDefinition>& panelDefinitions();

// Reads a panel's section; a value that is not a number (or, for
// `expanded`, not a boolean) takes the panel's default.
PanelSettings readPanelSettings(const QString& configFile, const PanelDefinition& panel);
void writePanelSettings(const QString& configFile, const QString& key, const PanelSettings& settings);
