#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "app/CommandKeys.h"

// One item of the main menu tree. A top-level menu has an empty parent; a
// separator has the caption "-" and no key.
struct MenuItemDef {
  QString parentKey;
  QString caption;
  QString shortcut;  // shown at the right and also a keyboard shortcut
  QString key;
  int image = -1;    // index into the main image list, -1 for none
  // A name for items without a key that have items of their own.
  QString anchor = {};
  // The shortcut is the focused widget's own (the editor's undo, copy,
  // paste): the menu shows it, and the key stays with that widget, so a
  // panel or a picture window with a copy of its own is not overruled.
  bool shownOnly = false;

  // What items below this one give as their parent.
  QString id() const { return key.isEmpty() ? anchor : key; }
  bool isSeparator() const { return caption == QLatin1String("-"); }
};

// The whole main menu tree, top to bottom, parents before their items.
const QList<MenuItemDef>& mainMenuDefinition();

// The seven project commands, enabled and disabled together.
const QStringList& projectCommandKeys();

// Keys of the two recent submenus and of the plug-in menu.
inline const QString kRecentFilesMenu = QString::fromLatin1(cmd::mnuFileRecentFiles);
inline const QString kRecentProjectsMenu = QString::fromLatin1(cmd::mnuFileRecentProjects);
inline const QString kPluginsMenu = QString::fromLatin1(cmd::mnuPlugins);
