#include "app/MenuDefinition.h"

const QList<MenuItemDef>& mainMenuDefinition() {
  static const QList<MenuItemDef> items = {
      {"", "&File", "", "mnuFile", -1},
      {"mnuFile", "&New", "", "mnuFileNew", -1},
      {"mnuFileNew", "&Project...", "", "mnuFileNewProject", 19},
      {"mnuFileNew", "&Source File", "Ctrl+N", "mnuFileNewSource", 18},
      {"mnuFileNew", "&Map File", "Ctrl+M", "mnuFileNewMap", 20},
      {"mnuFile", "&Open", "", "mnuFileOpen", 1},
      {"mnuFileOpen", "&Project...", "", "mnuFileOpenProject", -1},
      {"mnuFileOpen", "&Source File", "", "mnuFileOpenSource", -1},
      {"mnuFileOpen", "&Map File", "", "mnuFileOpenMap", -1},
      {"mnuFile", "&Close", "", "mnuFileClose", 11},
      {"mnuFile", "&Close &All", "", "mnuFileCloseAll", 11},
      {"mnuFile", "-", "", "", -1},
      {"mnuFile", "&Save", "Ctrl+S", "mnuFileSave", 2},
      {"mnuFile", "S&ave as...", "", "mnuFileSaveAs", -1},
      {"mnuFile", "Save &All", "", "mnuFileSaveAll", 2},
      {"mnuFile", "-", "", "", -1},
      {"mnuFile", "Recent &Files", "", "mnuFileRecentFiles", -1},
      {"mnuFile", "Recent &Projects", "", "mnuFileRecentProjects", -1},
      {"mnuFile", "-", "", "", -1},
      {"mnuFile", "&Exit", "Ctrl+Q", "mnuFileExit", -1},

      {"", "&Edit", "", "mnuEdit", -1},
      {"mnuEdit", "Undo", "", "mnuEditUndo", 6},
      {"mnuEdit", "Redo", "", "mnuEditRedo", 7},
      {"mnuEdit", "-", "", "", -1},
      {"mnuEdit", "C&ut", "", "mnuEditCut", 4},
      {"mnuEdit", "&Copy", "", "mnuEditCopy", 3},
      {"mnuEdit", "&Paste", "", "mnuEditPaste", 5},
      {"mnuEdit", "&Select all", "Ctrl+A", "mnuEditSelectAll", -1},
      {"mnuEdit", "-", "", "", -1},
      {"mnuEdit", "&Search...", "", "mnuEditSearch", 12},
      {"mnuEdit", "Search n&ext", "F3", "mnuEditSearchNext", 13},
      {"mnuEdit", "Repla&ce...", "", "mnuEditReplace", -1},
      {"mnuEdit", "-", "", "", -1},
      {"mnuEdit", "Go to line...", "", "mnuEditGotoLine", -1},
      {"mnuEdit", "Go to identation", "", "mnuEditGotoIdent", -1},
      {"mnuEdit", "-", "", "", -1},
      {"mnuEdit", "&Bookmarks", "", "", -1, "#bookmarks"},
      {"#bookmarks", "Bookmark &toggle", "", "mnuBookmarkToggle", 23},
      {"#bookmarks", "Bookmark &Next", "", "mnuBookmarkNext", 24},
      {"#bookmarks", "Bookmark &Prev", "", "mnuBookmarckPrev", 25},
      {"#bookmarks", "&Delete all", "", "mnuBookmarkDel", 26},
      {"mnuEdit", "-", "", "", -1},
      {"mnuEdit", "Date/Time", "F7", "mnuEditDateTime", -1},
      {"mnuEdit", "-", "", "", -1},
      {"mnuEdit", "Preferences...", "", "mnuEditPreferences", 10},

      {"", "&Project", "", "mnuProject", -1},
      {"mnuProject", "&Set the active source as main", "", "mnuProjectMarkMain", 0},
      {"mnuProject", "C&lose", "", "mnuProjectClose", 11},
      {"mnuProject", "-", "", "", -1},
      {"mnuProject", "&Add Files", "", "mnuProjectAddFile", 22},
      {"mnuProject", "&Remove from project", "", "mnuProjectRemoveFrom", -1},
      {"mnuProject", "-", "", "", -1},
      {"mnuProject", "&Properties", "", "mnuProjectProperties", 17},
      {"mnuProject", "-", "", "", -1},
      {"mnuProject", "&Tracker", "", "mnuProjectTracker", -1},
      {"mnuProject", "&Developer List", "", "mnuProjectDevList", 27},

      {"", "&Run", "", "mnuExecute", -1},
      {"mnuExecute", "Compile &and run", "F9", "mnuExecuteRun", 8},
      {"mnuExecute", "Run &this file", "", "mnuExecuteRunThis", -1},
      {"mnuExecute", "Com&pile", "", "mnuExecuteCompile", -1},

      {"", "P&lugins", "", "mnuPlugins", -1},

      {"", "&Help", "", "mnuHelpTOP", -1},
      {"mnuHelpTOP", "Fenix Help (Spanish only)", "", "mnuHelpIndex", -1},
      {"mnuHelpTOP", "-", "", "", -1},
      {"mnuHelpTOP", "&About Tesk...", "", "mnuHelpAbout", -1},
  };
  return items;
}

const QStringList& projectCommandKeys() {
  static const QStringList keys = {"mnuProjectMarkMain",   "mnuProjectClose",   "mnuProjectProperties",
                                   "mnuProjectAddFile",    "mnuProjectRemoveFrom", "mnuProjectDevList",
                                   "mnuProjectTracker"};
  return keys;
}
