#include "base/FileReading.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

bool isRegularFile(const QString& path) {
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

int openRegularFile(const QString& path, QString* error) {
  // Opened without waiting: opening a FIFO for reading would wait for a writer.
  const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (handle < 0) {
    // A socket cannot be opened at all; it is still no file rather than a fault.
    const int reason = errno;
    if (error) *error = QFileInfo::exists(path) && !isRegularFile(path) ? QString::fromLatin1(kNotAFile)
                                                                       : QString::fromLocal8Bit(std::strerror(reason));
    return -1;
  }
  struct stat info {};
  if (::fstat(handle, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(handle);
    if (error) *error = QString::fromLatin1(kNotAFile);
    return -1;
  }
  ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK);
  return handle;
}

bool readWholeFile(const QString& path, QByteArray* data, QString* error) {
  const int handle = openRegularFile(path, error);
  if (handle < 0) return false;
  QFile file;
  if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(handle);
    if (error) *error = file.errorString();
    return false;
  }
  // What the file held when opened: a file that grows meanwhile is no reason to read on.
  *data = file.read(file.size());
  return true;
}
