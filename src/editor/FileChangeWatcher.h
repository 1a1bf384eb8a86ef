#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QSet>
#include <QStringList>

// Watches the files of the open documents for changes made by other programs,
// with one system watcher for all of them. Their folders are watched as well:
// a file replaced by a rename (as most editors and our own saves do) or
// deleted and made again is still followed.
class FileChangeWatcher : public QObject {
  Q_OBJECT
 public:
  explicit FileChangeWatcher(QObject* parent = nullptr);

  // The files to watch from now on; the others are let go.
  void setFiles(const QStringList& files);
  QStringList files() const { return wanted_.values(); }

 signals:
  // The file's content may have changed (`contentEvent`), or something in its
  // folder changed: it may have been deleted, made again or replaced.
  void fileMayHaveChanged(const QString& file, bool contentEvent);

 private:
  void onFileChanged(const QString& file);
  void onFolderChanged(const QString& folder);
  void watchAgain(const QString& file);

  QFileSystemWatcher watcher_;
  QSet<QString> wanted_;
};
