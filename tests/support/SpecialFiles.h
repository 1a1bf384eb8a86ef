#pragma once

#include <QFile>
#include <QString>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

// File system objects that are no regular files, as hostile or unlucky
// input brings them: reading a FIFO waits for a writer for ever, a device
// such as /dev/zero never ends.
namespace specialfiles {

inline bool makeFifo(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }

// A symbolic link to /dev/zero, which reads as endless zeros.
inline bool makeEndlessDevice(const QString& path) { return QFile::link(QStringLiteral("/dev/zero"), path); }

// A bound UNIX socket; the descriptor stays open until the test ends.
inline bool makeSocket(const QString& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray name = QFile::encodeName(path);
  if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
  std::memcpy(address.sun_path, name.constData(), name.size());
  return ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

}  // namespace specialfiles
