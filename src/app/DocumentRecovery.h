#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "editor/RecoveryStore.h"

class Workspace;
class frmDoc;

// Keeps a recovery copy of every source document with unsaved edits: a few
// seconds after typing pauses, and at least every ten seconds while typing
// goes on. A copy goes when its document is saved, its edits are undone to
// the saved text or thrown away, or the IDE ends cleanly. At start, the
// copies a session that did not end cleanly left are offered one by one.
class DocumentRecovery : public QObject {
  Q_OBJECT
 public:
  static constexpr int kPauseMs = 2000;
  static constexpr int kLongestWaitMs = 10000;

  // Copies go to `folder`; recovery stays off (with one status-bar note)
  // when the folder cannot be written.
  DocumentRecovery(Workspace& workspace, const QString& folder, QObject* parent = nullptr);
  ~DocumentRecovery() override;

  // Follows a newly opened document.
  void watch(frmDoc* doc);
  // Asks about each copy left by a session that did not end cleanly:
  // "Recover" opens its text as an unsaved edit, "Discard" removes it,
  // "Later" keeps it for the next start.
  void offerLeftCopies();
  // The IDE ends cleanly: this session's copies go.
  void endSession();
  RecoveryStore& store() { return *store_; }

 signals:
  // A note for the status bar: recovery is off, and why.
  void statusNote(const QString& text);

 private:
  void recover(const RecoveryCopy& copy);
  void noteTrouble(const QString& reason);

  Workspace& workspace_;
  std::shared_ptr<RecoveryStore> store_;
  QString startTrouble_;
  bool troubleNoted_ = false;
};
