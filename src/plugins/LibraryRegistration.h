#pragma once

#include <chrono>

// Running a library's "DllRegisterServer", without Qt: the probe program
// that does it for the IDE starts several times faster without Qt's libraries.
namespace components {

// The result codes of a registration. Crashed is ours: the probe process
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

// Loads `path` (a file name in the system's encoding), runs its
// "DllRegisterServer" on a new thread and waits for it at most `limit`. A
// registration that has not ended in time is abandoned: its thread is
// detached and the library stays loaded, so the thread never runs unmapped code.
int registerLibrary(const char* path, std::chrono::milliseconds limit);

}  // namespace components
