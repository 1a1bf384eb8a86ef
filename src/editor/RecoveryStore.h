#pragma once

#include <QByteArray>
#include <QList>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <memory>
#include <optional>
#include <vector>

// A recovery copy of a document's unsaved text, as read back from the
// recovery folder.
struct RecoveryCopy {
  QString file;          // the recovery file itself
  QString documentPath;  // the document's file; empty for an untitled one
  QString caption;       // the tab's caption when it was written
  QByteArray text;       // the editor's text, UTF-8
};

namespace recovery {

// $XDG_STATE_HOME/corvane/recovery, or ~/.local/state/corvane/recovery.
QString defaultFolder();
QByteArray encode(const QString& documentPath, const QString& caption, const QByteArray& text);
// The copy a file holds; nothing for a damaged or foreign file.
std::optional<RecoveryCopy> decode(const QString& file, const QByteArray& bytes);

}  // namespace recovery

// The recovery copies of one running IDE. Each session names its copies
// after itself and holds a lock file while it runs, so two IDEs never share
// a copy, and the copies of a session whose lock is gone (its process died)
// are the ones to offer. Writes and removals run in order on a worker
// thread of their own: a copy of a huge document never holds up typing.
// Only files this store named are ever removed.
class RecoveryStore : public QObject {
  Q_OBJECT
 public:
  explicit RecoveryStore(QString folder, QObject* parent = nullptr);
  // Waits for the writes under way; the copies stay on disk.
  ~RecoveryStore() override;

  // Makes the folder (owner only) and takes this session's lock; false, with
  // the reason, when that cannot be done: no copies are written then.
  bool start(QString* error = nullptr);
  bool isEnabled() const { return enabled_; }
  const QString& folder() const { return folder_; }

  // A name for a document's copy, unique to this session.
  QString newCopyName();
  void write(const QString& name, const QString& documentPath, const QString& caption, QByteArray text);
  void remove(const QString& name);
  // Removes a copy read back by `leftCopies` (after it was recovered or
  // discarded on purpose).
  void discard(const RecoveryCopy& copy);
  // The copies left by sessions that no longer run. Their sessions are taken
  // over until this one ends, so that another IDE does not offer them too.
  QList<RecoveryCopy> leftCopies();
  // A clean end: this session's copies and lock go; copies kept for later
  // stay for the next start.
  void endSession();
  // Waits for the writes and removals asked for so far.
  void waitForWrites();

 signals:
  // A copy could not be written; sent on the store's thread.
  void writeFailed(const QString& reason);

 private:
  QString pathOf(const QString& name) const;
  QString sessionOf(const QString& file) const;

  QString folder_;
  QString session_;
  int copies_ = 0;
  bool enabled_ = false;
  std::unique_ptr<QLockFile> lock_;
  std::vector<std::unique_ptr<QLockFile>> adopted_;
  QStringList adoptedSessions_;
  QThreadPool worker_;
};
