#pragma once

#include <QByteArray>
#include <QString>

// Reads a whole file; false when it cannot be opened or is no regular file
// (a folder, a device, a FIFO or a socket, also through a symbolic link,
// whose reading could block or never end: its error is kNotAFile). Reads at
// most the size the file had when opened.
bool readWholeFile(const QString& path, QByteArray* data, QString* error = nullptr);

// The reason every reader gives for a path that is no regular file.
inline constexpr const char* kNotAFile = "not a file";
// True for a path that names a regular file, following symbolic links.
bool isRegularFile(const QString& path);
// Opens a regular file for reading without ever waiting (a FIFO would wait
// for a writer): the descriptor, or -1 with the reason (kNotAFile for
// anything but a regular file). The caller closes it.
int openRegularFile(const QString& path, QString* error = nullptr);
