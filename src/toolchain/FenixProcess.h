#pragma once

#include <QString>

class QProcess;

// How the Fenix programs are started and ended. Each runs in a process group
// of its own, so that ending one also ends whatever it started, and a Ctrl+C
// in the terminal of corvane-cli reaches only corvane-cli, which then ends
// the group itself.
namespace fenixprocess {

// Makes the process, when started, the leader of a new group.
void leadOwnGroup(QProcess& process);
// The same, for background work: the process also runs at a lower priority
// (nice 10), so that the window keeps the processor while the user types.
void leadOwnGroupInBackground(QProcess& process);

// Kills the process's group at once (SIGKILL: Fenix games turn SIGTERM into a
// quit event that they may ignore).
void killGroup(QProcess& process);

// Why the process did not start, in the system's words ("Permission
// denied"): Qt prefixes the call that failed ("execve: ").
QString startFailureReason(const QProcess& process);

}  // namespace fenixprocess
