/*
 * Puts the UserInterface questions on screen as modal Qt dialogs parented to parent_. Message
 * boxes translate the program's icon, button and result enums to and from Qt's. Closing a box
 * without clicking gets its own answer. The file dialogs share one setup of title, filter, folder,
 * name and suffix from a FileDialogRequest. choose() builds a box from free button captions and
 * answers with the clicked index.
 */
#include "app/QtUserInterface.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "app/FileDialogFilter.h"

namespace {

// MsgIcon::None, and any value not listed, gives a box without an icon.
QMessageBox::Icon toQt(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQt(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case MsgButtons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
  }
  // A MsgButtons value not listed gets a lone Ok button.
  return QMessageBox::Ok;
}

// Any button not listed, Ok included, is reported as Ok.
MsgResult fromQt(int button) {
  switch (button) {
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    case QMessageBox::Retry: return MsgResult::Retry;
    case QMessageBox::Abort: return MsgResult::Abort;
    case QMessageBox::Ignore: return MsgResult::Ignore;
    default: return MsgResult::Ok;
  }
}

// Closing the box with Escape or its close button gives Cancel when there is one.
MsgResult closedAnswer(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::YesNo: return MsgResult::No;
    case MsgButtons::Ok: return MsgResult::Ok;
    case MsgButtons::AbortRetryIgnore: return MsgResult::Abort;
    default: return MsgResult::Cancel;
  }
}

void prepare(QFileDialog& dialog, const FileDialogRequest& request) {
  if (!request.title.isEmpty()) dialog.setWindowTitle(request.title);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setNameFilter(qtFileDialogFilter(request.filter));
  // The filter at filterIndex is preselected; an empty answer leaves Qt's default choice.
  const QString selected = qtFileDialogFilterAt(request.filter, request.filterIndex);
  if (!selected.isEmpty()) dialog.selectNameFilter(selected);
  if (!request.initialFolder.isEmpty()) dialog.setDirectory(request.initialFolder);
  if (!request.initialName.isEmpty()) dialog.selectFile(request.initialName);
  if (!request.defaultExtension.isEmpty()) dialog.setDefaultSuffix(request.defaultExtension);
}

}  // namespace

MsgResult QtUserInterface::message(const QString& text, MsgIcon icon, MsgButtons buttons, const QString& title) {
  QMessageBox box(toQt(icon), title.isEmpty() ? programTitle() : title, text, toQt(buttons), parent_);
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  // clickedButton is null when the box was closed without a click, which closedAnswer maps.
  return clicked ? fromQt(box.standardButton(clicked)) : closedAnswer(buttons);
}

std::optional<QString> QtUserInterface::inputText(const QString& prompt, const QString& title, const QString& initial) {
  bool ok = false;
  const QString text = QInputDialog::getText(parent_, title.isEmpty() ? programTitle() : title, prompt,
                                             QLineEdit::Normal, initial, &ok);
  // A cancelled dialog gives no value, unlike an accepted empty text.
  if (!ok) return std::nullopt;
  return text;
}

QStringList QtUserInterface::chooseOpenFiles(const FileDialogRequest& request) {
  QFileDialog dialog(parent_);
  prepare(dialog, request);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(request.multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  // A cancelled dialog gives an empty list.
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles();
}

QString QtUserInterface::chooseSaveFile(const FileDialogRequest& request) {
  QFileDialog dialog(parent_);
  prepare(dialog, request);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The overwrite question is turned off when the request does not ask for it.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
  // A cancelled dialog, or one with nothing selected, gives an empty path.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

QString QtUserInterface::chooseFolder(const QString& title, const QString& start) {
  // A cancelled folder dialog gives an empty string.
  return QFileDialog::getExistingDirectory(parent_, title, start);
}

int QtUserInterface::choose(const QString& text, const QStringList& buttons, int cancelButton, MsgIcon icon,
                            const QString& title) {
  QMessageBox box(toQt(icon), title.isEmpty() ? programTitle() : title, text, QMessageBox::NoButton, parent_);
  QList<QPushButton*> added;
  // Each button's index in `buttons` is the value returned for it; only the cancel index gets the
  // reject role.
  for (int i = 0; i < buttons.size(); ++i)
    added << box.addButton(buttons[i], i == cancelButton ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
  // value() gives null for an index outside the list, and then no default or Escape button is set.
  if (QPushButton* cancel = added.value(cancelButton)) {
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
  }
  box.exec();
  const auto clicked = added.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
  // A box closed without a click gives -1 from indexOf, so the cancel index is returned; with
  // {"Overwrite", "Cancel"} and cancel 1, Escape answers 1.
  return clicked < 0 ? cancelButton : static_cast<int>(clicked);
}
