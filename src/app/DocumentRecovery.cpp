#include "app/DocumentRecovery.h"

#include <QFileInfo>
#include <QTimer>

#include "app/Workspace.h"
#include "base/UserInterface.h"
#include "editor/TextDocument.h"
#include "editor/ui/CodeEditor.h"
#include "editor/ui/frmDoc.h"

namespace {

enum RecoverAnswer { kRecover, kDiscard, kLater };

// One document's copy: its name in the store and the two timers that say
// when to write it. It lives as long as its document.
class DocumentCopy : public QObject {
 public:
  DocumentCopy(frmDoc& doc, std::shared_ptr<RecoveryStore> store)
      : QObject(&doc), doc_(doc), store_(std::move(store)), name_(store_->newCopyName()) {
    for (QTimer* timer : {&pause_, &longestWait_}) {
      timer->setSingleShot(true);
      connect(timer, &QTimer::timeout, this, &DocumentCopy::writeNow);
    }
    pause_.setInterval(DocumentRecovery::kPauseMs);
    longestWait_.setInterval(DocumentRecovery::kLongestWaitMs);
    connect(&doc, &frmDoc::textEdited, this, &DocumentCopy::edited);
    connect(&doc, &frmDoc::saved, this, &DocumentCopy::drop);
    connect(&doc.document(), &TextDocument::dirtyChanged, this, [this] {
      if (!doc_.IsDirty()) drop();
    });
  }
  // Closing a document with unsaved edits throws them away on purpose.
  ~DocumentCopy() override { drop(); }

  void edited() {
    if (!doc_.IsDirty()) return;
    pause_.start();
    if (!longestWait_.isActive()) longestWait_.start();
  }
  void writeNow() {
    pause_.stop();
    longestWait_.stop();
    if (!doc_.IsDirty()) return;
    store_->write(name_, doc_.filename(), doc_.captionText(), doc_.Cs()->utf8Text());
    written_ = true;
  }

 private:
  void drop() {
    pause_.stop();
    longestWait_.stop();
    if (std::exchange(written_, false)) store_->remove(name_);
  }

  frmDoc& doc_;
  std::shared_ptr<RecoveryStore> store_;
  QString name_;
  QTimer pause_;
  QTimer longestWait_;
  bool written_ = false;
};

}  // namespace

DocumentRecovery::DocumentRecovery(Workspace& workspace, const QString& folder, QObject* parent)
    : QObject(parent), workspace_(workspace), store_(std::make_shared<RecoveryStore>(folder)) {
  connect(store_.get(), &RecoveryStore::writeFailed, this, &DocumentRecovery::noteTrouble, Qt::QueuedConnection);
  store_->start(&startTrouble_);
}

DocumentRecovery::~DocumentRecovery() = default;

void DocumentRecovery::watch(frmDoc* doc) {
  if (store_->isEnabled()) new DocumentCopy(*doc, store_);
}

void DocumentRecovery::offerLeftCopies() {
  // The status bar exists by now.
  if (!store_->isEnabled()) noteTrouble(startTrouble_);
  for (const RecoveryCopy& copy : store_->leftCopies()) {
    const QString name = copy.documentPath.isEmpty() ? copy.caption : copy.documentPath;
    const QString question =
        name + QStringLiteral("\r\n\r\nCorvane did not end cleanly, and this document had changes that were not "
                              "saved. A copy of them was kept.\r\n\r\nRecover them as unsaved changes, discard "
                              "the copy, or decide at the next start?");
    const int answer = workspace_.ui().choose(
        question, {QStringLiteral("Recover"), QStringLiteral("Discard"), QStringLiteral("Later")}, kLater,
        MsgIcon::Question, QStringLiteral("Recover unsaved changes"));
    if (answer == kRecover) recover(copy);
    if (answer == kDiscard) store_->discard(copy);
  }
}

// The text comes back as an unsaved edit over the file as it is on disk (a
// new document when the file is gone): nothing is written until the user saves.
void DocumentRecovery::recover(const RecoveryCopy& copy) {
  frmDoc* doc = nullptr;
  if (!copy.documentPath.isEmpty() && QFileInfo(copy.documentPath).isFile())
    doc = workspace_.OpenSource(copy.documentPath, false);
  if (!doc) {
    doc = workspace_.OpenSource(QString(), false);
    if (!doc) return;
    doc->setCaptionText(copy.documentPath.isEmpty() ? copy.caption : QFileInfo(copy.documentPath).fileName());
  }
  doc->Cs()->replaceWholeText(QString::fromUtf8(copy.text));
  doc->setIsDirty(true);
  doc->MakeCaption();
  // The text is kept again under this session before the old copy goes.
  for (QObject* child : doc->children())
    if (auto* own = dynamic_cast<DocumentCopy*>(child)) own->writeNow();
  store_->discard(copy);
}

void DocumentRecovery::endSession() { store_->endSession(); }

void DocumentRecovery::noteTrouble(const QString& reason) {
  if (std::exchange(troubleNoted_, true)) return;
  emit statusNote(QStringLiteral("Recovery copies are off: ") + store_->folder() + QStringLiteral(": ") +
                           reason);
}
