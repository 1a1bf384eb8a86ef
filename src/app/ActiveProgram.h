#pragma once

#include <QString>
#include <QStringList>

struct AppContext;
class Workspace;

// The program the user works on, scanned so that the symbol store is
// current: the project's main source, else the source marked as main, else
// the file that includes the active document (through other includes, as
// earlier scans found them), else the active document itself. Its files, main source first; none without a
// source or a language definition.
QStringList activeProgramFiles(AppContext& app, Workspace& workspace);
