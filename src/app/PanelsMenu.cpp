/*
 * Builds the View > Panels items from the docking host's panel list, one checkable action per
 * dock, inserted above whatever the menu already holds. Each item's tick follows its dock through
 * the dock's visibilityChanged signal and is set again after every click. A click hides a panel
 * that is on screen and otherwise asks the host to show it. Shortcuts come from a fixed table
 * keyed by the dock's object name.
 */
#include "app/PanelsMenu.h"

#include <QAction>
#include <QDockWidget>
#include <QHash>
#include <QKeySequence>
#include <QMenu>

#include "app/DockingHost.h"

namespace {

// Alt with a digit: free in the editor and the document tabs, and clear of
// the menus' Alt+letter mnemonics.
const QHash<QString, QString>& panelShortcuts() {
  // Keyed by the dock's object name; a dock not listed gets an empty key sequence, so no shortcut.
  static const QHash<QString, QString> shortcuts = {
      {QStringLiteral("fOutput"), QStringLiteral("Alt+1")},
      {QStringLiteral("fDebug"), QStringLiteral("Alt+2")},
      {QStringLiteral("fTree"), QStringLiteral("Alt+3")},
  };
  return shortcuts;
}

}  // namespace

void fillPanelsMenu(QMenu& menu, DockingHost& docking) {
  // The menu's first existing item, or null for an empty menu, in which case insertAction and
  // insertSeparator append at the end.
  QAction* before = menu.actions().value(0);
  for (QDockWidget* dock : docking.panels()) {
    auto* item = new QAction(dock->windowTitle(), &menu);
    item->setObjectName(QStringLiteral("panel:") + dock->objectName());
    item->setCheckable(true);
    item->setChecked(!dock->isHidden());
    item->setShortcut(QKeySequence(panelShortcuts().value(dock->objectName())));
    // Keeps the tick right when the dock is shown or hidden by other means, such as its own close
    // button.
    QObject::connect(dock, &QDockWidget::visibilityChanged, item, [item, dock] { item->setChecked(!dock->isHidden()); });
    // The lambda holds `docking` by reference, so the host must outlive the menu item.
    QObject::connect(item, &QAction::triggered, dock, [&docking, item, dock] {
      if (DockingHost::isOnScreen(*dock))
        dock->hide();
      else
        docking.showPanel(dock->objectName());
      // Set again after the click, because the action toggled its own check before the handler
      // ran.
      item->setChecked(!dock->isHidden());
    });
    menu.insertAction(before, item);
  }
  menu.insertSeparator(before);
}
