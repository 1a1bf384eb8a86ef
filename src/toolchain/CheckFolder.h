#pragma once

#include <QString>

// The private folders of the background checks: one per check, made under
// $XDG_RUNTIME_DIR (else /tmp) with mode 0700 and removed when the check
// ends. A folder's name carries the id of the process that made it, so the
// folders of a process that died (a crash, a kill) can be told from those of
// one still running and are removed at the next start.
namespace checkfolder {

// "corvane-check-<pid>-<random>"
inline constexpr char kPrefix[] = "corvane-check-";

// $XDG_RUNTIME_DIR when it names a folder this user may write in, else /tmp.
QString baseFolder();

// Makes a new, empty folder that only this user can enter; empty when that
// failed, with the system's reason in `error`.
QString make(QString* error = nullptr);

// Removes a folder made by make() with everything in it; links inside are
// removed, never followed. True when nothing of it is left.
bool remove(const QString& folder);

// Removes the check folders in the base folder that belong to this user and
// whose process no longer runs; the number removed.
int removeStale();

}  // namespace checkfolder
