/*
 * Gives a test a temporary program folder and points CORVANE_HOME at it for the object's lifetime;
 * the destructor puts back the earlier value, or unsets the variable if there was none. Files are
 * written, read and copied by paths relative to that folder. copyShipped takes single files or
 * whole subtrees from the build tree's program folder.
 */
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

// A plain copy: QFile::copy syncs every file to disk, which a throw-away
// folder does not need.
void copyFile(const QString& from, const QString& to) {
  QFile source(from);
  QDir().mkpath(QFileInfo(to).absolutePath());
  QFile target(to);
  // A shipped file a test relies on is missing from the build: stop loudly.
  if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly) || target.write(source.readAll()) < 0)
    qFatal("Cannot copy the shipped file %s", qPrintable(from));
}

}  // namespace

TempProgramFolder::TempProgramFolder() {
  // Whether the variable is set is kept apart from its value, so a set but empty CORVANE_HOME
  // comes back set instead of being removed.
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

void TempProgramFolder::copyShipped(const QStringList& relatives) const {
  const QString source = QStringLiteral(CORVANE_BUILD_PROGRAM_DIR);
  for (const QString& relative : relatives) {
    const QString from = source + '/' + relative;
    if (!QFileInfo(from).isDir()) {
      copyFile(from, file(relative));
      continue;
    }
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString inside = it.next();
      // The remainder after `from` keeps its leading slash. From ".../Help/fenix" and inside
      // ".../Help/fenix/a/b.map", the target is "Help/fenix/a/b.map".
      copyFile(inside, file(relative + inside.mid(from.size())));
    }
  }
}

void TempProgramFolder::copyLanguageFiles() const {
  copyShipped({QStringLiteral("Help/fdl.lan"), QStringLiteral("Help/functions.lan")});
}
