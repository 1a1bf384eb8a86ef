#pragma once

// Every key of the main menu, the toolbars and the plug-in items, in one place.
// The menu table, the command registrations and the tests use these names,
// so a key spelt wrong does not compile. The names are the keys themselves
// (spelling mistakes included: settings and plug-ins know them so).

namespace cmd {

// File menu
inline constexpr char mnuFile[] = "mnuFile";
inline constexpr char mnuFileNew[] = "mnuFileNew";
inline constexpr char mnuFileNewProject[] = "mnuFileNewProject";
inline constexpr char mnuFileNewSource[] = "mnuFileNewSource";
inline constexpr char mnuFileNewMap[] = "mnuFileNewMap";
inline constexpr char mnuFileOpen[] = "mnuFileOpen";
inline constexpr char mnuFileOpenProject[] = "mnuFileOpenProject";
inline constexpr char mnuFileOpenSource[] = "mnuFileOpenSource";
inline constexpr char mnuFileOpenMap[] = "mnuFileOpenMap";
inline constexpr char mnuFileClose[] = "mnuFileClose";
inline constexpr char mnuFileCloseAll[] = "mnuFileCloseAll";
inline constexpr char mnuFileSave[] = "mnuFileSave";
inline constexpr char mnuFileSaveAs[] = "mnuFileSaveAs";
inline constexpr char mnuFileSaveAll[] = "mnuFileSaveAll";
inline constexpr char mnuFileRecentFiles[] = "mnuFileRecentFiles";
inline constexpr char mnuFileRecentProjects[] = "mnuFileRecentProjects";
inline constexpr char mnuFileExit[] = "mnuFileExit";

// View menu
inline constexpr char mnuView[] = "mnuView";
inline constexpr char mnuViewPanels[] = "mnuViewPanels";
inline constexpr char mnuViewResetPanels[] = "mnuViewResetPanels";

// Search menu
inline constexpr char mnuSearch[] = "mnuSearch";
inline constexpr char mnuSearchInFiles[] = "mnuSearchInFiles";
inline constexpr char mnuSearchNextResult[] = "mnuSearchNextResult";
inline constexpr char mnuSearchPreviousResult[] = "mnuSearchPreviousResult";
inline constexpr char mnuSearchGoToSymbol[] = "mnuSearchGoToSymbol";
inline constexpr char mnuSearchGoToDefinition[] = "mnuSearchGoToDefinition";
inline constexpr char mnuSearchFindUses[] = "mnuSearchFindUses";
inline constexpr char mnuSearchBack[] = "mnuSearchBack";
inline constexpr char mnuSearchForward[] = "mnuSearchForward";

// Edit menu
inline constexpr char mnuEdit[] = "mnuEdit";
inline constexpr char mnuEditUndo[] = "mnuEditUndo";
inline constexpr char mnuEditRedo[] = "mnuEditRedo";
inline constexpr char mnuEditCut[] = "mnuEditCut";
inline constexpr char mnuEditCopy[] = "mnuEditCopy";
inline constexpr char mnuEditPaste[] = "mnuEditPaste";
inline constexpr char mnuEditSelectAll[] = "mnuEditSelectAll";
inline constexpr char mnuEditSearch[] = "mnuEditSearch";
inline constexpr char mnuEditSearchNext[] = "mnuEditSearchNext";
inline constexpr char mnuEditReplace[] = "mnuEditReplace";
inline constexpr char mnuEditGotoLine[] = "mnuEditGotoLine";
inline constexpr char mnuEditGotoIdent[] = "mnuEditGotoIdent";
inline constexpr char mnuEditDateTime[] = "mnuEditDateTime";
inline constexpr char mnuEditPreferences[] = "mnuEditPreferences";

// Edit > Bookmarks
inline constexpr char mnuBookmarkToggle[] = "mnuBookmarkToggle";
inline constexpr char mnuBookmarkNext[] = "mnuBookmarkNext";
inline constexpr char mnuBookmarckPrev[] = "mnuBookmarckPrev";
inline constexpr char mnuBookmarkDel[] = "mnuBookmarkDel";

// Project menu
inline constexpr char mnuProject[] = "mnuProject";
inline constexpr char mnuProjectMarkMain[] = "mnuProjectMarkMain";
inline constexpr char mnuProjectClose[] = "mnuProjectClose";
inline constexpr char mnuProjectAddFile[] = "mnuProjectAddFile";
inline constexpr char mnuProjectRemoveFrom[] = "mnuProjectRemoveFrom";
inline constexpr char mnuProjectProperties[] = "mnuProjectProperties";
inline constexpr char mnuProjectTracker[] = "mnuProjectTracker";
inline constexpr char mnuProjectDevList[] = "mnuProjectDevList";

// Run menu
inline constexpr char mnuExecute[] = "mnuExecute";
inline constexpr char mnuExecuteRun[] = "mnuExecuteRun";
inline constexpr char mnuExecuteRunThis[] = "mnuExecuteRunThis";
inline constexpr char mnuExecuteCompile[] = "mnuExecuteCompile";
inline constexpr char mnuExecuteStop[] = "mnuExecuteStop";

// Map toolbar (the active map document answers them)
inline constexpr char mZoomIn[] = "mZoomIn";
inline constexpr char mZoomOut[] = "mZoomOut";
inline constexpr char mTransOpaque[] = "mTransOpaque";

// Plugins menu
inline constexpr char mnuPlugins[] = "mnuPlugins";

// Help menu
inline constexpr char mnuHelpTOP[] = "mnuHelpTOP";
inline constexpr char mnuHelpIndex[] = "mnuHelpIndex";
inline constexpr char mnuHelpAbout[] = "mnuHelpAbout";

// Recent entries are made at run time: this prefix and their number.
inline constexpr char mnuRecPrefix[] = "mnuRec";


}  // namespace cmd
