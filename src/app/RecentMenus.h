#pragma once

#include <QString>

class MainMenu;
class RecentFiles;
class Workspace;
class UserInterface;

// The File menu's "Recent Files" and "Recent Projects" submenus.
namespace recentmenus {

// Gives every listed entry its item ("mnuRecFile1".., "mnuRecProj1"..):
// an item that exists takes the entry as its caption, a missing one is added.
void fill(MainMenu& menu, const RecentFiles& recent);

// A click on a recent item: opens its file by its kind, or says that the
// file is gone (the entry stays listed).
void open(const QString& key, const RecentFiles& recent, Workspace& workspace, UserInterface& ui);

}  // namespace recentmenus
