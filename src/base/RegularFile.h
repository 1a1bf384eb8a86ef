#pragma once

#include <QString>

// Readers of outside files open only regular files: opening a named pipe
// waits for a writer, and reading a device such as /dev/zero never ends.
namespace regularfile {

// Why `path` cannot be read as a file, or an empty text when it can. A
// symbolic link counts as what it points to, so a link to /dev/zero is a
// device. The reasons: "not found", "not a file (a folder)", "not a file (a
// named pipe)", "not a file (a device)", "not a file (a socket)".
QString problem(const QString& path);

}  // namespace regularfile
