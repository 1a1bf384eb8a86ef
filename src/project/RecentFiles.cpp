#include "project/RecentFiles.h"

#include <QFileInfo>
#include <QtEndian>

#include "base/AtomicFile.h"
#include "base/FileReading.h"
#include "base/Cp1252.h"
#include "base/Paths.h"
#include "base/UserInterface.h"

namespace {

// Newer entries first, the empty ones after them, always five.
QStringList tidied(const QStringList& entries) {
  QStringList kept;
  for (const QString& entry : entries)
    if (!entry.isEmpty() && QFileInfo(entry).isFile()) kept << entry;
  while (kept.size() < RecentFiles::kEntries) kept << QString();
  return kept;
}

void appendString(QByteArray* out, const QString& text) {
  QByteArray bytes = cp1252::encode(text);
  // The size field is signed 16 bits: a longer text could not be read back.
  if (bytes.size() > 0x7fff) bytes.clear();
  char size[2];
  qToLittleEndian<quint16>(static_cast<quint16>(bytes.size()), size);
  out->append(size, 2);
  out->append(bytes);
}

// One string at `*pos`; false when the bytes end before it does.
bool readString(const QByteArray& bytes, qsizetype* pos, QString* text) {
  if (bytes.size() - *pos < 2) return false;
  const qint16 size = qFromLittleEndian<qint16>(bytes.constData() + *pos);
  *pos += 2;
  if (size < 0 || bytes.size() - *pos < size) return false;
  *text = cp1252::decode(bytes.mid(*pos, size));
  *pos += size;
  return true;
}

}  // namespace

QByteArray RecentFiles::encode(const QStringList& files, const QStringList& projects) {
  QByteArray out;
  for (const QStringList* list : {&files, &projects})
    for (int i = 0; i < kEntries; ++i) appendString(&out, list->value(i));
  return out;
}

bool RecentFiles::decode(const QByteArray& bytes, QStringList* files, QStringList* projects) {
  QStringList read;
  qsizetype pos = 0;
  for (int i = 0; i < 2 * kEntries; ++i) {
    QString text;
    if (!readString(bytes, &pos, &text)) return false;
    read << text;
  }
  *files = read.mid(0, kEntries);
  *projects = read.mid(kEntries);
  return true;
}

void RecentFiles::load(const QString& file) {
  file_ = file;
  QByteArray bytes;
  QStringList files;
  QStringList projects;
  // A file cut short or with sizes beyond its end is not trusted at all.
  if (!readWholeFile(file, &bytes) || !decode(bytes, &files, &projects)) {
    files.clear();
    projects.clear();
  }
  files_ = tidied(files);
  projects_ = tidied(projects);
  emit changed();
}

void RecentFiles::AddRecent(const QString& path, int kind) {
  if (kind != RECENTYPE::rtProject && kind != RECENTYPE::rtFile) {
    ui_.message(QStringLiteral("The rectype parameter is not a valid RECENTYPE"), MsgIcon::Critical, MsgButtons::Ok,
                QStringLiteral("Error"));
    return;
  }
  QStringList& list = kind == RECENTYPE::rtProject ? projects_ : files_;
  // Paths are compared whole and with their letters: on Linux a.prg and
  // A.PRG are two files, and a.prg is not a.prg.bak.
  for (const QString& entry : list)
    if (!entry.isEmpty() && paths::samePath(entry, path)) return;
  list.prepend(path);
  list.removeLast();
  if (!file_.isEmpty()) writeFileAtomically(file_, encode(files_, projects_));
  emit changed();
}
