#pragma once

#include <QList>
#include <QString>

// One button of a toolbar. A separator has no key.
struct ToolbarButtonDef {
  QString key;
  int image = -1;  // index into the main image list
  QString tooltip;
  QString command;       // the command key the button runs; empty: none
  QString dropDownMenu;  // the submenu its arrow shows; empty: no arrow

  bool isSeparator() const { return key.isEmpty(); }
};

// A toolbar and the band that holds it.
struct ToolbarDef {
  QString name;   // tbrMain, tbrMap, tbrEdit
  QString band;   // its band key: MainBar, MapBar, EditBar
  QString title;  // shown where the user picks the toolbars to show
  QList<ToolbarButtonDef> buttons;
};

// The three toolbars in band order (MainBar, MapBar, EditBar), each with its
// buttons in order.
const QList<ToolbarDef>& toolbarDefinitions();
