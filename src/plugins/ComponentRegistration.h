#pragma once

#include <QString>
#include <chrono>

// Registering a component library or plug-in: its exported
// "DllRegisterServer" runs on a thread of its own, waited for a limited time.
namespace components {

// The result codes of RegisterComponent. Crashed is ours: the probe process
// that ran the registration died of a signal.
enum RegisterResult : int {
  ThreadFailed = 0,
  LoadFailed = 1,
  NoRegisterEntry = 2,
  TimedOut = 3,
  Registered = 4,
  Crashed = 5,
  NoFileName = 7,
};

inline constexpr std::chrono::milliseconds kRegistrationLimit{10000};

// Loads `path`, runs its "DllRegisterServer" on a new thread and waits for it
// at most `limit`. A registration that has not ended in time is abandoned:
// its thread is detached and the library stays loaded, so the thread never
// runs unmapped code. Runs the library's code in this process; the IDE goes
// through the probe process instead (isolatedRegister).
int RegisterComponent(const QString& path, std::chrono::milliseconds limit = kRegistrationLimit);

// The same in a child process (`probe`, the corvane-plugin-probe program), so
// a library that crashes or hangs cannot take the caller down. Falls back to
// RegisterComponent in this process when the probe program is missing.
int isolatedRegister(const QString& path, const QString& probe,
                     std::chrono::milliseconds limit = kRegistrationLimit);

// The probe program beside the running executable, else in ../libexec/corvane.
QString defaultProbePath();

enum class Folder { Related, Plugins };
// The message shown for a result code, or an empty text for none.
QString registrationMessage(int code, Folder folder);

}  // namespace components
