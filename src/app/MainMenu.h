#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
struct MenuItemDef;

// cMenu: the main menu tree on a menu bar. Every item is a QAction whose
// objectName is its key; a click reports the key and its parent's key.
class MainMenu : public QObject {
  Q_OBJECT
 public:
  explicit MainMenu(QMenuBar* bar);

  // Adds the whole tree of the main menu definition.
  void build();
  // Adds one item under `parentKey`; returns its action (a submenu's action
  // for an item that has items of its own later).
  QAction* addItem(const MenuItemDef& item);

  QAction* action(const QString& key) const;
  QMenu* submenu(const QString& key) const;
  QString parentKey(const QString& key) const;
  void setEnabled(const QString& key, bool enabled);
  void setCaption(const QString& key, const QString& caption);
  // Removes every item below a submenu (used by lists rebuilt at run time).
  void clearSubmenu(const QString& key);

 signals:
  void clicked(const QString& key, const QString& parentKey);

 private:
  QMenu* menuFor(const QString& parentKey) const;
  QMenu* makeSubmenu(const MenuItemDef& item, QMenu* parent);

  QMenuBar* bar_;
  QHash<QString, QAction*> actions_;  // lower-case key -> action
  QHash<QString, QMenu*> menus_;      // lower-case id -> submenu
  QHash<QString, QString> parents_;   // lower-case key -> parent key
};
