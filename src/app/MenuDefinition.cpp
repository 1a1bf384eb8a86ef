/*
 * Holds the main menu as one flat static table, plus the list of project command keys. Each row
 * names its parent by id, so a tree is built by reading rows top to bottom. Top-level menus have
 * an empty parent. Submenus such as New and Open are rows whose key later rows give as their
 * parent. The Bookmarks submenu has no key and is reached through its anchor. Rows captioned "-"
 * are separators and carry an empty key.
 */
#include "app/MenuDefinition.h"

#include "app/CommandKeys.h"

const QList<MenuItemDef>& mainMenuDefinition() {
  // The table is built once on the first call and then shared. The rows with a trailing true set
  // shownOnly: Undo, Redo, Cut, Copy and Paste show their shortcut in the menu but leave the key
  // to the focused widget. The Bookmarks row has an empty key and the anchor "#bookmarks", which
  // its four items name as their parent, because id() returns the anchor when the key is empty.
  // Recent Files, Recent Projects and Plugins have no child rows here; the header exposes their
  // keys so those menus can be filled at run time.
  static const QList<MenuItemDef> items = {
      {"", "&File", "", cmd::mnuFile, -1},
      {cmd::mnuFile, "&New", "", cmd::mnuFileNew, -1},
      {cmd::mnuFileNew, "&Project...", "", cmd::mnuFileNewProject, 19},
      {cmd::mnuFileNew, "&Source File", "Ctrl+N", cmd::mnuFileNewSource, 18},
      {cmd::mnuFileNew, "&Map File", "Ctrl+M", cmd::mnuFileNewMap, 20},
      {cmd::mnuFile, "&Open", "", cmd::mnuFileOpen, 1},
      {cmd::mnuFileOpen, "&Project...", "", cmd::mnuFileOpenProject, -1},
      {cmd::mnuFileOpen, "&Source File", "Ctrl+O", cmd::mnuFileOpenSource, -1},
      {cmd::mnuFileOpen, "&Map File", "", cmd::mnuFileOpenMap, -1},
      {cmd::mnuFile, "&Close", "Ctrl+W", cmd::mnuFileClose, 11},
      {cmd::mnuFile, "&Close &All", "", cmd::mnuFileCloseAll, 11},
      {cmd::mnuFile, "-", "", "", -1},
      {cmd::mnuFile, "&Save", "Ctrl+S", cmd::mnuFileSave, 2},
      {cmd::mnuFile, "S&ave as...", "Ctrl+Shift+S", cmd::mnuFileSaveAs, -1},
      {cmd::mnuFile, "Save &All", "", cmd::mnuFileSaveAll, 2},
      {cmd::mnuFile, "-", "", "", -1},
      {cmd::mnuFile, "Recent &Files", "", cmd::mnuFileRecentFiles, -1},
      {cmd::mnuFile, "Recent &Projects", "", cmd::mnuFileRecentProjects, -1},
      {cmd::mnuFile, "-", "", "", -1},
      {cmd::mnuFile, "&Exit", "Ctrl+Q", cmd::mnuFileExit, -1},

      {"", "&Edit", "", cmd::mnuEdit, -1},
      {cmd::mnuEdit, "Undo", "Ctrl+Z", cmd::mnuEditUndo, 6, {}, true},
      {cmd::mnuEdit, "Redo", "Ctrl+Y", cmd::mnuEditRedo, 7, {}, true},
      {cmd::mnuEdit, "-", "", "", -1},
      {cmd::mnuEdit, "C&ut", "Ctrl+X", cmd::mnuEditCut, 4, {}, true},
      {cmd::mnuEdit, "&Copy", "Ctrl+C", cmd::mnuEditCopy, 3, {}, true},
      {cmd::mnuEdit, "&Paste", "Ctrl+V", cmd::mnuEditPaste, 5, {}, true},
      {cmd::mnuEdit, "&Select all", "Ctrl+A", cmd::mnuEditSelectAll, -1},
      {cmd::mnuEdit, "-", "", "", -1},
      {cmd::mnuEdit, "&Search...", "Ctrl+F", cmd::mnuEditSearch, 12},
      {cmd::mnuEdit, "Search n&ext", "F3", cmd::mnuEditSearchNext, 13},
      {cmd::mnuEdit, "Repla&ce...", "Ctrl+H", cmd::mnuEditReplace, -1},
      {cmd::mnuEdit, "-", "", "", -1},
      {cmd::mnuEdit, "Go to line...", "Ctrl+G", cmd::mnuEditGotoLine, -1},
      {cmd::mnuEdit, "Go to identation", "", cmd::mnuEditGotoIdent, -1},
      {cmd::mnuEdit, "-", "", "", -1},
      {cmd::mnuEdit, "&Bookmarks", "", "", -1, "#bookmarks"},
      {"#bookmarks", "Bookmark &toggle", "", cmd::mnuBookmarkToggle, 23},
      {"#bookmarks", "Bookmark &Next", "", cmd::mnuBookmarkNext, 24},
      {"#bookmarks", "Bookmark &Prev", "", cmd::mnuBookmarckPrev, 25},
      {"#bookmarks", "&Delete all", "", cmd::mnuBookmarkDel, 26},
      {cmd::mnuEdit, "-", "", "", -1},
      {cmd::mnuEdit, "Date/Time", "F7", cmd::mnuEditDateTime, -1},
      {cmd::mnuEdit, "-", "", "", -1},
      {cmd::mnuEdit, "Preferences...", "", cmd::mnuEditPreferences, 10},

      {"", "&Search", "", cmd::mnuSearch, -1},
      {cmd::mnuSearch, "Search in &Files...", "Ctrl+Shift+F", cmd::mnuSearchInFiles, -1},
      {cmd::mnuSearch, "&Next Result", "F4", cmd::mnuSearchNextResult, -1},
      {cmd::mnuSearch, "&Previous Result", "Shift+F4", cmd::mnuSearchPreviousResult, -1},
      {cmd::mnuSearch, "-", "", "", -1},
      {cmd::mnuSearch, "Go to &Symbol...", "Ctrl+K", cmd::mnuSearchGoToSymbol, -1},
      {cmd::mnuSearch, "Go to &Definition", "F12", cmd::mnuSearchGoToDefinition, -1},
      {cmd::mnuSearch, "Find &Uses", "Shift+F12", cmd::mnuSearchFindUses, -1},
      {cmd::mnuSearch, "-", "", "", -1},
      {cmd::mnuSearch, "&Back", "Alt+Left", cmd::mnuSearchBack, -1},
      {cmd::mnuSearch, "&Forward", "Alt+Right", cmd::mnuSearchForward, -1},
      {"", "&View", "", cmd::mnuView, -1},
      {cmd::mnuView, "&Panels", "", cmd::mnuViewPanels, -1},
      {cmd::mnuViewPanels, "Reset Panel Layout", "", cmd::mnuViewResetPanels, -1},

      {"", "&Project", "", cmd::mnuProject, -1},
      {cmd::mnuProject, "&Set the active source as main", "", cmd::mnuProjectMarkMain, 0},
      {cmd::mnuProject, "C&lose", "", cmd::mnuProjectClose, 11},
      {cmd::mnuProject, "-", "", "", -1},
      {cmd::mnuProject, "&Add Files", "", cmd::mnuProjectAddFile, 22},
      {cmd::mnuProject, "&Remove from project", "", cmd::mnuProjectRemoveFrom, -1},
      {cmd::mnuProject, "-", "", "", -1},
      {cmd::mnuProject, "&Properties", "", cmd::mnuProjectProperties, 17},
      {cmd::mnuProject, "-", "", "", -1},
      {cmd::mnuProject, "&Tracker", "", cmd::mnuProjectTracker, -1},
      {cmd::mnuProject, "&Developer List", "", cmd::mnuProjectDevList, 27},

      {"", "&Run", "", cmd::mnuExecute, -1},
      {cmd::mnuExecute, "Compile &and run", "F9", cmd::mnuExecuteRun, 8},
      {cmd::mnuExecute, "Run &this file", "", cmd::mnuExecuteRunThis, -1},
      {cmd::mnuExecute, "Com&pile", "", cmd::mnuExecuteCompile, -1},
      {cmd::mnuExecute, "-", "", "", -1},
      {cmd::mnuExecute, "&Stop", "Shift+F5", cmd::mnuExecuteStop, 28},

      {"", "P&lugins", "", cmd::mnuPlugins, -1},

      {"", "&Help", "", cmd::mnuHelpTOP, -1},
      {cmd::mnuHelpTOP, "Fenix Help (Spanish only)", "", cmd::mnuHelpIndex, -1},
      {cmd::mnuHelpTOP, "-", "", "", -1},
      {cmd::mnuHelpTOP, "&About Tesk...", "", cmd::mnuHelpAbout, -1},
  };
  // Every call returns the same object, so the reference stays valid for the program's life.
  return items;
}

// Seven keys: each non-separator item of the Project menu. The Project menu row itself is not
// among them, so EnableProjectMenus toggles only its items.
const QStringList& projectCommandKeys() {
  // The order differs from the menu's, which does not matter to EnableProjectMenus, since it
  // applies the same state to every key.
  static const QStringList keys = {cmd::mnuProjectMarkMain,   cmd::mnuProjectClose,   cmd::mnuProjectProperties,
                                   cmd::mnuProjectAddFile,    cmd::mnuProjectRemoveFrom, cmd::mnuProjectDevList,
                                   cmd::mnuProjectTracker};
  return keys;
}
