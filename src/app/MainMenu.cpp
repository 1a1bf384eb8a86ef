/*
 * Builds the main menu bar from the flat menu definition and keeps three lower-case lookups:
 * actions by key, submenus by id, and parent keys by key. build walks the definition in order, so
 * a parent must come before its children. A top-level item becomes a menu on the bar, an item that
 * some item names as its parent becomes a submenu, and every other item becomes an action through
 * addItem. Each action's click emits clicked with its key and parent key, and clearSubmenu drops a
 * submenu's entries from the lookups before emptying it.
 */
#include "app/MainMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

#include "app/MainImageList.h"
#include "app/MenuDefinition.h"

namespace {

// Items that other items name as their parent become submenus.
QSet<QString> parentIds() {
  QSet<QString> ids;
  for (const MenuItemDef& item : mainMenuDefinition())
    if (!item.parentKey.isEmpty()) ids.insert(item.parentKey.toLower());
  // These three are marked as submenus even when no definition item names them as its parent.
  ids.insert(kRecentFilesMenu.toLower());
  ids.insert(kRecentProjectsMenu.toLower());
  ids.insert(kPluginsMenu.toLower());
  return ids;
}

}  // namespace

MainMenu::MainMenu(QMenuBar* bar) : QObject(bar), bar_(bar) {}

void MainMenu::build() {
  const QSet<QString> submenuIds = parentIds();
  for (const MenuItemDef& item : mainMenuDefinition()) {
    if (item.parentKey.isEmpty()) {
      QMenu* menu = bar_->addMenu(item.caption);
      menu->setObjectName(item.key);
      menu->menuAction()->setObjectName(item.key);
      // A top-level menu is found by its key both as a menu and as an action.
      menus_.insert(item.key.toLower(), menu);
      actions_.insert(item.key.toLower(), menu->menuAction());
      continue;
    }
    QMenu* parent = menuFor(item.parentKey);
    // An item whose parent menu has not been made yet is dropped.
    if (!parent) continue;
    if (submenuIds.contains(item.id().toLower()))
      makeSubmenu(item, parent);
    else
      addItem(item);
  }
}

QMenu* MainMenu::makeSubmenu(const MenuItemDef& item, QMenu* parent) {
  QMenu* menu = parent->addMenu(mainimagelist::icon(item.image), item.caption);
  menu->setObjectName(item.id());
  menu->menuAction()->setObjectName(item.key);
  // A submenu is found by its id; only a submenu with a key also gets an action and a parent
  // entry.
  menus_.insert(item.id().toLower(), menu);
  if (!item.key.isEmpty()) {
    actions_.insert(item.key.toLower(), menu->menuAction());
    parents_.insert(item.key.toLower(), item.parentKey);
  }
  return menu;
}

QAction* MainMenu::addItem(const MenuItemDef& item) {
  QMenu* parent = menuFor(item.parentKey);
  if (!parent) return nullptr;
  // Separators get no lookup entry and emit no clicks.
  if (item.isSeparator()) return parent->addSeparator();
  QAction* action = parent->addAction(mainimagelist::icon(item.image), item.caption);
  action->setObjectName(item.key);
  if (!item.shortcut.isEmpty()) action->setShortcut(QKeySequence(item.shortcut));
  // With WidgetShortcut the key sequence only fires while the menu holding the action has focus.
  if (item.shownOnly) action->setShortcutContext(Qt::WidgetShortcut);
  if (!item.key.isEmpty()) {
    actions_.insert(item.key.toLower(), action);
    parents_.insert(item.key.toLower(), item.parentKey);
  }
  const QString key = item.key;
  // Both keys are copied into the lambda, so the signal carries the values the item had when it
  // was added.
  const QString parentKey = item.parentKey;
  connect(action, &QAction::triggered, this, [this, key, parentKey] { emit clicked(key, parentKey); });
  return action;
}

QMenu* MainMenu::menuFor(const QString& parentKey) const { return menus_.value(parentKey.toLower()); }

QAction* MainMenu::action(const QString& key) const { return actions_.value(key.toLower()); }

QMenu* MainMenu::submenu(const QString& key) const { return menus_.value(key.toLower()); }

QString MainMenu::parentKey(const QString& key) const { return parents_.value(key.toLower()); }

void MainMenu::setEnabled(const QString& key, bool enabled) {
  if (QAction* a = action(key)) a->setEnabled(enabled);
}

void MainMenu::setCaption(const QString& key, const QString& caption) {
  if (QAction* a = action(key)) a->setText(caption);
}

void MainMenu::clearSubmenu(const QString& key) {
  QMenu* menu = submenu(key);
  if (!menu) return;
  for (QAction* a : menu->actions()) {
    // Entries are removed by each action's objectName, which addItem set to the item's key.
    actions_.remove(a->objectName().toLower());
    parents_.remove(a->objectName().toLower());
  }
  menu->clear();
}
