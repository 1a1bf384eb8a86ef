#include "support/TempProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

TempProgramFolder::TempProgramFolder() {
  hadPrevious_ = qEnvironmentVariableIsSet("CORVANE_HOME");
  previous_ = qgetenv("CORVANE_HOME");
  qputenv("CORVANE_HOME", dir_.path().toLocal8Bit());
}

TempProgramFolder::~TempProgramFolder() {
  if (hadPrevious_)
    qputenv("CORVANE_HOME", previous_);
  else
    qunsetenv("CORVANE_HOME");
}

void TempProgramFolder::write(const QString& relative, const QByteArray& bytes) const {
  const QString target = file(relative);
  QDir().mkpath(QFileInfo(target).absolutePath());
  QFile f(target);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

QByteArray TempProgramFolder::read(const QString& relative) const {
  QFile f(file(relative));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TempProgramFolder::copyShippedResources() const {
  const QString source = QStringLiteral(CORVANE_BUILD_PROGRAM_DIR);
  for (const QString& folder : {QStringLiteral("Help"), QStringLiteral("help"), QStringLiteral("Icons"),
                                QStringLiteral("resources")}) {
    const QString root = source + '/' + folder;
    if (!QFileInfo(root).isDir()) continue;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString from = it.next();
      const QString to = file(folder + from.mid(root.size()));
      QDir().mkpath(QFileInfo(to).absolutePath());
      QFile::copy(from, to);
    }
  }
}
