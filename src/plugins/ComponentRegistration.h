#pragma once

#include <QString>
#include <chrono>

#include "plugins/LibraryRegistration.h"

// Registering a component library or plug-in: its exported
// "DllRegisterServer" runs on a thread of its own, waited for a limited time.
namespace components {

// registerLibrary for a file name given as text. Runs the library's code in
// this process; the IDE goes through the probe process instead (isolatedRegister).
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
