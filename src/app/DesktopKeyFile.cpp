/*
 * Keeps the file as a list of text lines and answers every lookup by scanning them: a group runs
 * from its bracketed header to the next line starting with '[', and a key is the trimmed text
 * before a line's first '='. Edits replace, insert or remove single lines, so untouched lines keep
 * their text.
 */
#include "app/DesktopKeyFile.h"

#include <QDir>
#include <QFileInfo>

#include "base/AtomicFile.h"
#include "base/FileReading.h"

DesktopKeyFile::DesktopKeyFile(QString path) : path_(std::move(path)) {
  QByteArray bytes;
  if (!readWholeFile(path_, &bytes) || bytes.isEmpty()) return;
  lines_ = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
  // A trailing newline leaves one empty last element after split; dropping it lets save add
  // exactly one newline back.
  if (lines_.last().isEmpty()) lines_.removeLast();
}

int DesktopKeyFile::groupLine(const QString& group) const {
  const QString header = QLatin1Char('[') + group + QLatin1Char(']');
  for (int i = 0; i < lines_.size(); ++i)
    if (lines_[i].trimmed() == header) return i;
  return -1;
}

int DesktopKeyFile::groupEnd(int groupStart) const {
  int i = groupStart + 1;
  while (i < lines_.size() && !lines_[i].trimmed().startsWith(QLatin1Char('['))) ++i;
  return i;
}

int DesktopKeyFile::keyLine(int groupStart, const QString& key) const {
  if (groupStart < 0) return -1;
  const int end = groupEnd(groupStart);
  for (int i = groupStart + 1; i < end; ++i) {
    const QString& line = lines_[i];
    const int equals = line.indexOf(QLatin1Char('='));
    // equals > 0 skips lines without '=' and lines that begin with it.
    if (equals > 0 && line.left(equals).trimmed() == key) return i;
  }
  return -1;
}

QString DesktopKeyFile::value(const QString& group, const QString& key) const {
  const int line = keyLine(groupLine(group), key);
  if (line < 0) return {};
  const QString& text = lines_[line];
  return text.mid(text.indexOf(QLatin1Char('=')) + 1).trimmed();
}

void DesktopKeyFile::setValue(const QString& group, const QString& key, const QString& value) {
  const QString entry = key + QLatin1Char('=') + value;
  int start = groupLine(group);
  if (start < 0) {
    // A new group goes at the end, separated by one blank line unless the text already ends with
    // one.
    if (!lines_.isEmpty() && !lines_.last().trimmed().isEmpty()) lines_ << QString();
    lines_ << QLatin1Char('[') + group + QLatin1Char(']') << entry;
    return;
  }
  const int line = keyLine(start, key);
  if (line >= 0) {
    lines_[line] = entry;
    return;
  }
  // After the group's last non-blank line, so a blank line before the next group stays.
  int at = groupEnd(start);
  while (at > start + 1 && lines_[at - 1].trimmed().isEmpty()) --at;
  // Example: header at 0, keys at 1 and 2, blank at 3, next header at 4: groupEnd gives 4, the
  // loop steps back to 3, and the entry lands at 3, before the blank.
  lines_.insert(at, entry);
}

void DesktopKeyFile::remove(const QString& group, const QString& key) {
  const int line = keyLine(groupLine(group), key);
  if (line >= 0) lines_.removeAt(line);
}

bool DesktopKeyFile::save() const {
  QDir().mkpath(QFileInfo(path_).absolutePath());
  QString text = lines_.join(QLatin1Char('\n'));
  if (!text.isEmpty()) text += QLatin1Char('\n');
  return writeFileAtomically(path_, text.toUtf8());
}
