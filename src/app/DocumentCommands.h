#pragma once

class frmMain;
class Workspace;
struct AppContext;

// The File, Edit and Project menu commands that act on documents and projects.
void registerDocumentCommands(frmMain& window, Workspace& workspace, AppContext& app);
