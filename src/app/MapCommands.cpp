/*
 * Registers the map toolbar commands with the window's dispatcher and adds window-wide zoom
 * shortcuts that run those commands by key through runCommand. The shortcut actions start disabled
 * and are switched on or off each time an MDI subwindow is activated, depending on whether a
 * picture document is then active. Transparent/Opaque gets a command but no shortcut, and zoom in
 * is bound to both Ctrl+Plus and Ctrl+Equal.
 */
#include "app/MapCommands.h"

#include <QAction>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/CommandKeys.h"
#include "app/Workspace.h"
#include "app/frmMain.h"
#include "map/ui/PictureDocument.h"

namespace {

// The lambda captures the raw char pointer, so key must stay valid as long as the action exists.
QAction* addShortcut(frmMain& window, const char* key, const QList<QKeySequence>& keys) {
  auto* action = new QAction(&window);
  action->setObjectName(QStringLiteral("shortcut_") + QLatin1String(key));
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  action->setEnabled(false);
  window.addAction(action);
  QObject::connect(action, &QAction::triggered, &window, [&window, key] { window.runCommand(QLatin1String(key)); });
  return action;
}

}  // namespace

void registerMapCommands(frmMain& window, Workspace& workspace) {
  CommandDispatcher& c = window.commands();
  c.add(QLatin1String(cmd::mZoomIn), [&workspace] {
    if (PictureDocument* picture = workspace.activePicture()) picture->ZoomMap(1);
  });
  c.add(QLatin1String(cmd::mZoomOut), [&workspace] {
    if (PictureDocument* picture = workspace.activePicture()) picture->ZoomMap(-1);
  });
  c.add(QLatin1String(cmd::mTransOpaque), [&workspace] {
    if (PictureDocument* picture = workspace.activePicture()) picture->switchTransparency();
  });

  const QList<QAction*> shortcuts = {
      addShortcut(window, cmd::mZoomIn, {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}),
      addShortcut(window, cmd::mZoomOut, {QKeySequence(Qt::CTRL | Qt::Key_Minus)}),
  };
  // The action list is captured by value, so the lambda keeps working after this function returns;
  // enablement changes only on subwindow activation.
  QObject::connect(workspace.documentArea(), &QMdiArea::subWindowActivated, &window, [&workspace, shortcuts] {
    const bool pictureActive = workspace.activePicture() != nullptr;
    for (QAction* action : shortcuts) action->setEnabled(pictureActive);
  });
}
