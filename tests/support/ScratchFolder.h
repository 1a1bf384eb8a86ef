#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

// A throw-away folder for a test's input files.
class ScratchFolder {
 public:
  QString path() const { return dir_.path(); }
  // The clean absolute path of `relative` in the folder.
  QString file(const QString& relative) const { return QDir::cleanPath(dir_.filePath(relative)); }
  // Writes `bytes` to `relative`, making its folders; returns its path.
  QString write(const QString& relative, const QByteArray& bytes) const {
    const QString path = file(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile out(path);
    if (out.open(QIODevice::WriteOnly)) out.write(bytes);
    return path;
  }

 private:
  QTemporaryDir dir_;
};
