/*
 * Builds the fixed layout of the main, map and bookmarks toolbars as plain data for the window to
 * turn into real toolbars. Each button pairs a key with an image index, a tooltip, the command key
 * it runs and an optional drop-down submenu, and separators are entries with no key. The list is
 * built once on first call and then shared.
 */
#include "app/ToolbarDefinition.h"

#include "app/CommandKeys.h"

namespace {

// Turns Latin-1 literals into the definition's strings; an omitted dropDownMenu gives an empty
// string, meaning no arrow.
ToolbarButtonDef button(const char* key, int image, const char* tooltip, const char* command,
                        const char* dropDownMenu = "") {
  return {QString::fromLatin1(key), image, QString::fromLatin1(tooltip), QString::fromLatin1(command),
          QString::fromLatin1(dropDownMenu)};
}

// A default-built button has an empty key, which is what isSeparator() tests, and an image of -1.
ToolbarButtonDef separator() { return {}; }

QList<ToolbarDef> makeDefinitions() {
  const ToolbarDef main{QStringLiteral("tbrMain"), QStringLiteral("MainBar"), QStringLiteral("Main toolbar"),
                        {button("New", 0, "New", cmd::mnuFileNewSource, cmd::mnuFileNew),
                         button("Open", 1, "Open", cmd::mnuFileOpenSource, cmd::mnuFileOpen),
                         button("Save", 2, "Save", cmd::mnuFileSave),
                         separator(),
                         button("Cut", 4, "Cut", cmd::mnuEditCut),
                         button("Copy", 3, "Copy", cmd::mnuEditCopy),
                         button("Paste", 5, "Paste", cmd::mnuEditPaste),
                         separator(),
                         button("Run", 8, "Compile and Run", cmd::mnuExecuteRun),
                         button("RunThis", 9, "Run this file", cmd::mnuExecuteRunThis),
                         button("Stop", 28, "Stop", cmd::mnuExecuteStop),
                         separator(),
                         button("Preferences", 10, "Preferences", cmd::mnuEditPreferences)}};
  // "Properties" has no command behind it yet.
  const ToolbarDef map{QStringLiteral("tbrMap"), QStringLiteral("MapBar"), QStringLiteral("Map toolbar"),
                       {button("ZoomIn", 14, "Zoom In", cmd::mZoomIn),
                        button("ZoomOut", 15, "Zoom Out", cmd::mZoomOut),
                        button("TransOpaque", 16, "Transparent/Opaque", cmd::mTransOpaque),
                        button("Properties", 17, "Properties", "")}};
  const ToolbarDef edit{QStringLiteral("tbrEdit"), QStringLiteral("EditBar"), QStringLiteral("Bookmarks toolbar"),
                        {button("BMToogle", 23, "Toogle bookmark", cmd::mnuBookmarkToggle),
                         button("BMNext", 24, "Next bookmark", cmd::mnuBookmarkNext),
                         button("BMPrev", 25, "Previous bookmark", cmd::mnuBookmarckPrev),
                         button("BMClear", 26, "Clear all bookmarks", cmd::mnuBookmarkDel)}};
  // The order of this list is the band order callers rely on: main, then map, then bookmarks.
  return {main, map, edit};
}

}  // namespace

const QList<ToolbarDef>& toolbarDefinitions() {
  // A function-local static is built once on first call, and that first call is thread-safe; every
  // caller then gets a reference to the same list.
  static const QList<ToolbarDef> definitions = makeDefinitions();
  return definitions;
}
