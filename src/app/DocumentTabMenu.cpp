/*
 * Builds the tab menu's items as key and caption pairs, shows them in a QMenu whose actions carry
 * each key as their object name, and runs whichever one is chosen on the workspace's active
 * document.
 */
#include "app/DocumentTabMenu.h"

#include <QAction>
#include <QMenu>

#include "app/Workspace.h"
#include "editor/ui/frmDoc.h"

QList<QPair<QString, QString>> documentTabMenuItems(Workspace& workspace) {
  auto* source = qobject_cast<frmDoc*>(workspace.activeDocument());
  QList<QPair<QString, QString>> items;
  // A document that is not a source, or no active document at all, gets the "markasmain" item.
  if (source && workspace.isMainSource(source))
    items.append({QStringLiteral("runactive"), QStringLiteral("Run active project")});
  else
    items.append({QStringLiteral("markasmain"), QStringLiteral("Always run this project")});
  items.append({QStringLiteral("guardar"), QStringLiteral("Guardar")});
  items.append({QStringLiteral("cerrar"), QStringLiteral("Cerrar")});
  return items;
}

void runDocumentTabMenuItem(Workspace& workspace, const QString& key) {
  DocumentWindow* active = workspace.activeDocument();
  // Keys are lowered first, so "GUARDAR" runs the same as "guardar"; an unknown key does nothing.
  const QString k = key.toLower();
  if (k == QLatin1String("markasmain")) {
    workspace.markMainSource();
  } else if (k == QLatin1String("runactive")) {
    workspace.unmarkMainSource();
  } else if (k == QLatin1String("guardar")) {
    if (auto* source = qobject_cast<frmDoc*>(active)) source->SaveDocument(false);
  } else if (k == QLatin1String("cerrar")) {
    workspace.closeDocument(active);
  }
}

void showDocumentTabMenu(Workspace& workspace, const QPoint& globalPos) {
  QMenu menu;
  menu.setObjectName(QStringLiteral("FileMenu"));
  for (const auto& [key, caption] : documentTabMenuItems(workspace)) menu.addAction(caption)->setObjectName(key);
  // exec returns null when the menu is dismissed, and then nothing runs.
  if (QAction* chosen = menu.exec(globalPos)) runDocumentTabMenuItem(workspace, chosen->objectName());
}
