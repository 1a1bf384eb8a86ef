#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

class MainMenu;
class QAction;
class QMainWindow;
class QToolBar;
class QToolButton;

// The main window's three toolbars, one per band in its top area. Every
// button runs its command key through the window's one dispatch; the arrows
// of "New" and "Open" show the File submenus; buttons that do not fit go
// behind the band's overflow chevron.
class MainToolbars : public QObject {
  Q_OBJECT
 public:
  using RunCommand = std::function<void(const QString& key)>;

  MainToolbars(QMainWindow& window, MainMenu& menu, RunCommand run);

  // Adds the bands in order. Toolbar style 2 (the XP look) gives flat
  // buttons that light up under the mouse, 0 classic raised buttons.
  // `backgroundPicture`, when it names a readable picture, is drawn behind them.
  void build(int toolbarStyle = 2, const QString& backgroundPicture = {});

  // A toolbar by its name (tbrMain) or its band key (MainBar), any letter case.
  QToolBar* toolbar(const QString& nameOrBand) const;
  // A button's action by its toolbar and key, any letter case.
  QAction* button(const QString& toolbarName, const QString& key) const;
  QToolButton* buttonWidget(const QString& toolbarName, const QString& key) const;
  // Enables or disables the buttons that run `command`, as its menu item is.
  void setCommandEnabled(const QString& command, bool enabled);

 private:
  void setBackground(const QString& picture);

  QMainWindow& window_;
  MainMenu& menu_;
  RunCommand run_;
  QHash<QString, QToolBar*> toolbars_;  // lower-case name and band -> toolbar
};
