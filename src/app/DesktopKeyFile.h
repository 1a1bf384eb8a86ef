#pragma once

#include <QString>
#include <QStringList>

// A freedesktop key file (mimeapps.list and the like) edited in place: the
// lines it does not change stay exactly as they were, comments included.
class DesktopKeyFile {
 public:
  // Reads `path`; a missing file is an empty one.
  explicit DesktopKeyFile(QString path);

  QString value(const QString& group, const QString& key) const;
  void setValue(const QString& group, const QString& key, const QString& value);
  void remove(const QString& group, const QString& key);
  // Writes the file atomically, creating its folder; false on failure.
  bool save() const;

 private:
  int groupLine(const QString& group) const;
  // The line of `key` inside the group that starts at `groupStart`, or -1.
  int keyLine(int groupStart, const QString& key) const;
  int groupEnd(int groupStart) const;

  QString path_;
  QStringList lines_;
};
