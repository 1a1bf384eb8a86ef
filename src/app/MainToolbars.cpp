/*
 * Builds the toolbars from the toolbar definitions, each button an action with its image, tooltip
 * and command key. A click hands the command to the run callback given at construction. Toolbars
 * are found by name or band through one lower-case map, and buttons by their objectName or by
 * their "command" property, so setCommandEnabled can match a menu item's state. Drop-down arrows
 * take their menus from MainMenu by key.
 */
#include "app/MainToolbars.h"

#include <QAction>
#include <QMainWindow>
#include <QPixmap>
#include <QString>
#include <QToolBar>
#include <QToolButton>

#include "app/MainImageList.h"
#include "app/MainMenu.h"
#include "app/ToolbarDefinition.h"

namespace {

constexpr int kImageSize = 16;

}  // namespace

MainToolbars::MainToolbars(QMainWindow& window, MainMenu& menu, RunCommand run)
    : QObject(&window), window_(window), menu_(menu), run_(std::move(run)) {}

void MainToolbars::build(int toolbarStyle, const QString& backgroundPicture) {
  for (const ToolbarDef& def : toolbarDefinitions()) {
    auto* bar = new QToolBar(def.title, &window_);
    // The band key names the toolbar in the window's saved state.
    bar->setObjectName(def.band);
    bar->setProperty("toolbarName", def.name);
    bar->setIconSize(QSize(kImageSize, kImageSize));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const ToolbarButtonDef& item : def.buttons) {
      if (item.isSeparator()) {
        bar->addSeparator();
        continue;
      }
      QAction* action = bar->addAction(mainimagelist::icon(item.image), item.tooltip);
      action->setObjectName(item.key);
      action->setToolTip(item.tooltip);
      action->setProperty("command", item.command);
      // A button without a command starts disabled, and its click runs nothing.
      action->setEnabled(!item.command.isEmpty());
      connect(action, &QAction::triggered, this, [this, command = item.command] {
        if (!command.isEmpty()) run_(command);
      });
      auto* widget = qobject_cast<QToolButton*>(bar->widgetForAction(action));
      // Any style other than 0 gives flat buttons, so styles 1 and 2 look the same here.
      widget->setAutoRaise(toolbarStyle != 0);
      if (!item.dropDownMenu.isEmpty()) {
        // A key that MainMenu does not know gives a null menu.
        widget->setMenu(menu_.submenu(item.dropDownMenu));
        widget->setPopupMode(QToolButton::MenuButtonPopup);
      }
    }
    window_.addToolBar(Qt::TopToolBarArea, bar);
    // Each bar is stored under both keys, so loops over toolbars_ visit every bar twice and apply
    // the same setting again.
    toolbars_.insert(def.name.toLower(), bar);
    toolbars_.insert(def.band.toLower(), bar);
  }
  if (!backgroundPicture.isEmpty()) setBackground(backgroundPicture);
}

// A missing or unreadable picture leaves the bands as they are. The picture
// is tiled behind each band; the buttons keep the style's look.
void MainToolbars::setBackground(const QString& picture) {
  // The picture is loaded once only to test that it can be read.
  if (QPixmap(picture).isNull()) return;
  QString path = picture;
  // Backslashes and quotes are escaped so the path stays one quoted string inside url(); for
  // example, a\b becomes a\\b.
  path.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
  const QString rule = QStringLiteral("QToolBar { background-image: url(\"%1\"); border: none; }").arg(path);
  for (QToolBar* bar : toolbars_) bar->setStyleSheet(rule);
}

QToolBar* MainToolbars::toolbar(const QString& nameOrBand) const { return toolbars_.value(nameOrBand.toLower()); }

QAction* MainToolbars::button(const QString& toolbarName, const QString& key) const {
  QToolBar* bar = toolbar(toolbarName);
  if (!bar) return nullptr;
  for (QAction* action : bar->actions())
    if (action->objectName().compare(key, Qt::CaseInsensitive) == 0) return action;
  return nullptr;
}

void MainToolbars::setCommandEnabled(const QString& command, bool enabled) {
  for (QToolBar* bar : toolbars_)
    for (QAction* action : bar->actions())
      if (action->property("command").toString().compare(command, Qt::CaseInsensitive) == 0) action->setEnabled(enabled);
}

QToolButton* MainToolbars::buttonWidget(const QString& toolbarName, const QString& key) const {
  QAction* action = button(toolbarName, key);
  // Once button has found an action, toolbar(toolbarName) has already returned that same bar.
  return action ? qobject_cast<QToolButton*>(toolbar(toolbarName)->widgetForAction(action)) : nullptr;
}
