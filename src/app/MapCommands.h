#pragma once

class frmMain;
class Workspace;

// The map toolbar's commands (Zoom In, Zoom Out, Transparent/Opaque) and
// their shortcuts. They act on the active picture document (a map, an FPG
// collection or a font) and do nothing on any other; the shortcuts are live
// only while one is active, so an editor keeps its own keys.
void registerMapCommands(frmMain& window, Workspace& workspace);
