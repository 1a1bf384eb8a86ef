/*
 * Keeps QScintilla's costly accessibility bookkeeping away from source editors while no assistive
 * technology runs. A Qt accessibility factory gives CodeEditor widgets a plain editable-text
 * interface. QuietEditNotices, wrapped around an edit by run, narrows Scintilla's modification
 * mask to before-change notices. It records each coming change and, once the document holds that
 * change, emits SCEN_CHANGE and SCN_MODIFIED itself. Scope makes begin and end pair up, and depth_
 * counts nested runs.
 */
#include "editor/ui/CodeEditorAccessible.h"

#include <Qsci/qsciscintillabase.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

// Qt asks each installed factory in turn, and a null result passes the object on. So only
// CodeEditor widgets made while accessibility is inactive get this interface, which has no text
// interface behind its role.
QAccessibleInterface* plainEditorInterface(const QString& className, QObject* object) {
  if (className != QLatin1String("CodeEditor") || !object || !object->isWidgetType() || QAccessible::isActive())
    return nullptr;  // QScintilla's factory answers
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::EditableText);
}

constexpr int kTextChanges = QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT;
// Before-change notices arrive while the old text is still in the document, so deleted bytes can
// still be read.
constexpr int kComingChanges = QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE;
// Scintilla sends a notice when any of its bits is in the mask, these
// qualifying bits included.
constexpr int kChangeQualifiers =
    QsciScintillaBase::SC_PERFORMED_USER | QsciScintillaBase::SC_PERFORMED_UNDO | QsciScintillaBase::SC_PERFORMED_REDO |
    QsciScintillaBase::SC_MULTISTEPUNDOREDO | QsciScintillaBase::SC_LASTSTEPINUNDOREDO |
    QsciScintillaBase::SC_MULTILINEUNDOREDO | QsciScintillaBase::SC_STARTACTION;

}  // namespace

void installCodeEditorAccessibleFactory() {
  // A static local runs the lambda only once, so repeated calls install the factory a single time.
  static const bool installed = [] {
    QAccessible::installFactory(plainEditorInterface);
    return true;
  }();
  Q_UNUSED(installed);
}

QuietEditNotices::QuietEditNotices(QsciScintillaBase& editor) : editor_(editor) {
  // The lambda captures this, so the destructor drops the connection if this object dies before
  // the editor.
  connection_ = QObject::connect(&editor_, &QsciScintillaBase::SCN_MODIFIED, &editor_,
                   [this](int position, int type, const char*, int length, int, int, int, int, int, int) {
                     onModified(position, type, length);
                   });
}

QuietEditNotices::~QuietEditNotices() { QObject::disconnect(connection_); }

void QuietEditNotices::begin() {
  // Only the outermost begin saves and changes the mask; a nested run only raises depth_.
  if (depth_++ > 0) return;
  savedMask_ = editor_.SendScintilla(QsciScintillaBase::SCI_GETMODEVENTMASK);
  // Only edits whose notices somebody asked for can be told from here.
  quiet_ = !QAccessible::isActive() && (savedMask_ & kTextChanges) == kTextChanges;
  if (quiet_)
    editor_.SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, (savedMask_ & ~(kTextChanges | kChangeQualifiers)) | kComingChanges);
}

void QuietEditNotices::end() {
  // The mask is restored and quiet_ cleared before the last report, so edits that listeners make
  // in response get Scintilla's own notices.
  if (--depth_ > 0 || !quiet_) return;
  editor_.SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, savedMask_);
  quiet_ = false;
  reportPending();
}

void QuietEditNotices::onModified(int position, int type, int length) {
  if (!quiet_ || !(type & kComingChanges)) return;
  // The change before this one is complete by now.
  reportPending();
  const bool deleting = type & QsciScintillaBase::SC_MOD_BEFOREDELETE;
  // Deleted text has to be read now, before it leaves the document. The line count taken now later
  // gives the number of lines added.
  pending_ = PendingChange{position, type, length, lineCount(),
                           deleting ? textRange(position, position + length) : QByteArray()};
}

void QuietEditNotices::reportPending() {
  if (!pending_) return;
  // pending_ is emptied before anything is emitted, so a listener that reenters finds nothing to
  // report again.
  const PendingChange change = std::move(*pending_);
  pending_.reset();
  const bool deleted = change.type & QsciScintillaBase::SC_MOD_BEFOREDELETE;
  // The before bit becomes its after bit, and qualifier bits are kept. Inserting three line breaks
  // into a 10-line document reports 13 - 10 = 3 lines added; a deletion gives a negative count.
  const int type = (change.type & ~kComingChanges) |
                   (deleted ? QsciScintillaBase::SC_MOD_DELETETEXT : QsciScintillaBase::SC_MOD_INSERTTEXT);
  const QByteArray text = deleted ? change.deletedText : textRange(change.position, change.position + change.length);
  emit editor_.SCEN_CHANGE();
  emit editor_.SCN_MODIFIED(change.position, type, text.constData(), change.length, lineCount() - change.linesBefore,
                            0, 0, 0, 0, 0);
}

QByteArray QuietEditNotices::textRange(int from, int to) const {
  if (to <= from) return {};
  // For the range 5 to 8 the buffer has 4 bytes; chopping the NUL leaves the range's 3 bytes.
  QByteArray bytes(to - from + 1, '\0');  // the call adds a terminating NUL
  editor_.SendScintilla(QsciScintillaBase::SCI_GETTEXTRANGE, long(from), long(to), bytes.data());
  bytes.chop(1);
  return bytes;
}

int QuietEditNotices::lineCount() const {
  return static_cast<int>(editor_.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT));
}
