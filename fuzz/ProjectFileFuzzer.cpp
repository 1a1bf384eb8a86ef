// Feeds arbitrary bytes to the project loader as a project file on disk.
// Whatever the loader accepts must write back to a file that reads again to
// the same bytes.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "project/ProjectFileFormat.h"
#include "project/cProject.h"
#include "support/SilentUserInterface.h"

namespace {

QTemporaryDir* folder = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  folder = new QTemporaryDir;
  // A few files that stored paths may name.
  QDir().mkpath(folder->filePath(QStringLiteral("src")));
  for (const char* name : {"a.prg", "src/b.prg"}) {
    QFile file(folder->filePath(QString::fromLatin1(name)));
    if (!file.open(QIODevice::WriteOnly)) std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path = folder->filePath(QStringLiteral("fuzz.cvp"));
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  SilentUserInterface ui;
  cProject project(ui);
  project.setFilename(path);
  if (!project.LoadProject()) return 0;

  const QByteArray written = writeProjectFile(project);
  ProjectFileRead reread = readProjectFile(written);
  if (reread.status != ProjectFileStatus::Ok) std::abort();
  cProject again(ui);
  again.setFilename(path);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  file.write(written);
  file.close();
  if (!again.LoadProject() || writeProjectFile(again) != written) std::abort();
  return 0;
}
