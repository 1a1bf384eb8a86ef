/*
 * Fills the File menu's recent-file and recent-project submenus from RecentFiles and opens the
 * entry behind a clicked item. kLists ties each recent list kind to its item-key prefix and
 * submenu. An item's key number is the entry's position plus one, and open() turns the key back
 * into that position to read the path from the list.
 */
#include "app/RecentMenus.h"

#include <QAction>
#include <QFileInfo>

#include "app/MainMenu.h"
#include "app/MenuDefinition.h"
#include "app/Workspace.h"
#include "base/UserInterface.h"
#include "project/RecentFiles.h"

namespace recentmenus {

namespace {

// submenu is a reference to the menu-definition string, so that string must outlive this table.
const struct {
  int kind;
  const char* prefix;
  const QString& submenu;
} kLists[] = {{RECENTYPE::rtFile, "mnuRecFile", kRecentFilesMenu},
              {RECENTYPE::rtProject, "mnuRecProj", kRecentProjectsMenu}};

// A path shown as a menu caption: an ampersand is a character, not an access key.
QString caption(const QString& path) { return QString(path).replace('&', QLatin1String("&&")); }

}  // namespace

void fill(MainMenu& menu, const RecentFiles& recent) {
  for (const auto& list : kLists) {
    const QStringList& entries = recent.entries(list.kind);
    for (int i = 0; i < entries.size(); ++i) {
      // Empty entries get no item, but positions still count, so keys follow list positions and
      // can skip numbers.
      if (entries[i].isEmpty()) continue;
      const QString key = QString::fromLatin1(list.prefix) + QString::number(i + 1);
      // An item already present from an earlier fill is renamed instead of added again.
      if (menu.action(key))
        menu.setCaption(key, caption(entries[i]));
      else
        menu.addItem({list.submenu, caption(entries[i]), QString(), key, -1});
    }
  }
}

void open(const QString& key, const RecentFiles& recent, Workspace& workspace, UserInterface& ui) {
  for (const auto& list : kLists) {
    // Matched without case.
    if (!key.startsWith(QLatin1String(list.prefix), Qt::CaseInsensitive)) continue;
    // For example, "mnuRecProj3" gives 3 and reads entry 2; a key whose tail is not a number gives
    // 0, value(-1) is empty, and nothing happens.
    const int number = key.mid(qsizetype(qstrlen(list.prefix))).toInt();
    // The list, not the caption, holds the path: captions escape ampersands.
    const QString path = recent.entries(list.kind).value(number - 1);
    if (path.isEmpty()) return;
    if (QFileInfo(path).isFile())
      workspace.OpenByExtension(path);
    else
      ui.message(QStringLiteral("File not found!"), MsgIcon::Critical, MsgButtons::Ok);
    return;
  }
}

}  // namespace recentmenus
