// A source document and its file: loading, saving, and changes that other
// programs make to the file while it is open. The user's text is never lost
// or silently re-encoded, and nothing on disk is overwritten unasked.
#include <QFileInfo>
#include <QScopedValueRollback>

#include "base/Paths.h"
#include "base/UserInterface.h"
#include "editor/ui/CodeEditor.h"
#include "editor/ui/DocumentHost.h"
#include "editor/TextDocument.h"
#include "language/TextLines.h"
#include "editor/ui/frmDoc.h"

namespace {

const char* const kSaveFilter =
    "PRG Fenix project files (*.prg)|*.prg|Include Files (*.inc)|*.inc|Header Files (*.h)|*.h|All Files (*.*)|*.*";

// The answers of the questions below, in button order.
enum EncodingAnswer { kSaveAsUtf8, kReplaceCharacters, kCancelSave };
enum OverwriteAnswer { kOverwrite, kKeepTheirs };
enum ReloadAnswer { kReload, kKeepMine };

QString paragraphs(const QStringList& parts) { return parts.join(QStringLiteral("\r\n\r\n")); }

// The character at a position, both halves of a surrogate pair included.
QString characterAt(const QString& text, qsizetype at) {
  return text.mid(at, text.at(at).isHighSurrogate() ? 2 : 1);
}

}  // namespace

bool frmDoc::loadFile(const QString& path, QString* error) {
  const std::optional<QString> text = document_->load(path, error);
  if (!text) return false;
  cs_->loadText(*text);
  return true;
}

bool frmDoc::isReadOnlyFile() const {
  const QFileInfo info(filename());
  if (filename().isEmpty() || !info.exists()) return false;
  return !(info.permissions() & QFileDevice::WriteOwner) || !info.isWritable();
}

QString frmDoc::chooseSaveName() {
  FileDialogRequest request;
  request.filter = QString::fromLatin1(kSaveFilter);
  request.defaultExtension = QStringLiteral("prg");
  request.confirmOverwrite = true;
  if (!filename().isEmpty()) request.initialFolder = paths::folderOf(filename());
  return host_.ui().chooseSaveFile(request);
}

bool frmDoc::SaveDocument(bool bSaveAs) {
  QScopedValueRollback<bool> busy(busyWithFile_, true);
  if (isReadOnlyFile()) {
    host_.ui().message(filename() + QStringLiteral("\r\n\r\nThis file is read-only. You must save to a different filename"),
                       MsgIcon::Warning);
    bSaveAs = true;
  }
  // A document keeps its file in the program's one form of a path.
  const QString target = (!filename().isEmpty() && !bSaveAs) ? filename() : paths::absoluteFile(chooseSaveName());
  if (target.isEmpty()) return false;
  if (paths::samePath(target, filename()) && !mayOverwriteFile()) return false;
  QString text = cs_->wholeText();
  SourceFormat format = document_->format();
  if (!settleUnstorableCharacters(target, text, format) || !writeTo(target, text, format)) return false;
  setCaptionText(paths::fileName(target));
  deletedOnDisk_ = false;
  MakeCaption();
  if (mustRefresh_) refreshSymbolsLater();
  emit saved();
  return true;
}

// Another program changed the file since it was read or saved here: its
// version is only replaced when the user says so.
bool frmDoc::mayOverwriteFile() {
  if (document_->disk().check(FileOnDisk::Look::Thorough) != FileOnDisk::State::Changed) return true;
  const QString text =
      paragraphs({filename(), QStringLiteral("This file has been changed by another program since it was opened "
                                             "or last saved here."),
                  QStringLiteral("Overwrite it with your version?")});
  return host_.ui().choose(text, {QStringLiteral("Overwrite"), QStringLiteral("Cancel")}, kKeepTheirs,
                           MsgIcon::Warning, QStringLiteral("Save")) == kOverwrite;
}

// A Windows-1252 file keeps its encoding unless the user chooses otherwise
// for characters it cannot store.
bool frmDoc::settleUnstorableCharacters(const QString& target, QString& text, SourceFormat& format) {
  const std::optional<qsizetype> first = firstUnstorable(text, format.encoding);
  if (!first) return true;
  const qsizetype line = textlines::editorLines(text.left(*first)).size();
  const QString question = paragraphs(
      {paths::fileName(target),
       QStringLiteral("Some characters, such as \"%1\" on line %2, cannot be stored in this file's encoding, "
                      "Windows-1252, which the Fenix compiler reads.")
           .arg(characterAt(text, *first))
           .arg(line),
       QStringLiteral("Save the file as UTF-8, or replace those characters with \"?\"?")});
  const int answer = host_.ui().choose(
      question, {QStringLiteral("Save as UTF-8"), QStringLiteral("Replace with ?"), QStringLiteral("Cancel")},
      kCancelSave, MsgIcon::Warning, QStringLiteral("Save"));
  if (answer == kSaveAsUtf8) {
    format.encoding = TextEncoding::Utf8;
    format.byteOrderMark = false;
    return true;
  }
  if (answer != kReplaceCharacters) return false;
  // The editor shows what the file will hold; undo brings the characters back.
  text = withUnstorableReplaced(text);
  cs_->replaceWholeText(text);
  return true;
}

bool frmDoc::writeTo(const QString& target, const QString& text, const SourceFormat& format) {
  QString reason;
  if (!document_->write(target, text, format, &reason)) {
    host_.ui().message(paragraphs({target, QStringLiteral("The file could not be saved: ") + reason}),
                       MsgIcon::Critical);
    return false;
  }
  cs_->setModified(false);
  return true;
}

void frmDoc::checkFileOnDisk(FileOnDisk::Look look) {
  // A change noticed while a question about the file is open is looked at
  // once the question is answered.
  if (busyWithFile_) {
    lookAgain_ = true;
    return;
  }
  QScopedValueRollback<bool> busy(busyWithFile_, true);
  do {
    lookAgain_ = false;
    lookAtFileOnDisk(look);
  } while (lookAgain_);
}

void frmDoc::lookAtFileOnDisk(FileOnDisk::Look look) {
  QByteArray found;
  FileOnDisk& disk = document_->disk();
  const FileOnDisk::State state = disk.check(look, &found);
  setDeletedOnDisk(state == FileOnDisk::State::Deleted);
  if (state != FileOnDisk::State::Changed || disk.wasNoticed(found)) return;
  if (document_->IsDirty() && !askReloadOverEdits()) {
    disk.markNoticed(found);
    return;
  }
  reloadFrom(found);
}

bool frmDoc::askReloadOverEdits() {
  const QString text = paragraphs(
      {filename(), QStringLiteral("This file has been changed by another program, and your changes to it are "
                                  "not saved."),
       QStringLiteral("Reload it and lose your changes, or keep your version?")});
  return host_.ui().choose(text, {QStringLiteral("Reload"), QStringLiteral("Keep my version")}, kKeepMine,
                           MsgIcon::Question, QStringLiteral("File changed")) == kReload;
}

void frmDoc::reloadFrom(const QByteArray& bytes) {
  cs_->reloadText(document_->reload(bytes));
  mustRefresh_ = true;  // its declarations may have changed
  refreshSymbolsLater();
  MakeCaption();
}

void frmDoc::setDeletedOnDisk(bool deleted) {
  if (deleted == deletedOnDisk_) return;
  deletedOnDisk_ = deleted;
  MakeCaption();
}
