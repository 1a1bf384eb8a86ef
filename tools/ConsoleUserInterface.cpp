/*
 * Answers the toolchain for a script. Each message or choice is printed to the error stream as one
 * line and flushed at once. It is answered without waiting, and the dialog methods return an empty
 * result.
 */
#include "ConsoleUserInterface.h"

#include <QRegularExpression>

QString ConsoleUserInterface::oneLine(const QString& text) {
  // The pattern is static, so it is compiled once, and it matches \r\n before \r or \n alone. With
  // SkipEmptyParts, "a\r\n\r\nb" becomes "a", "b" and is joined as "a b".
  static const QRegularExpression lineBreaks(QStringLiteral("\r\n|\r|\n"));
  return text.split(lineBreaks, Qt::SkipEmptyParts).join(' ');
}

MsgResult ConsoleUserInterface::message(const QString& text, MsgIcon, MsgButtons buttons, const QString&) {
  err_ << oneLine(text) << '\n';
  err_.flush();
  // Each button set gets the answer that commits to nothing. A value outside the switch also ends
  // as Cancel.
  switch (buttons) {
    case MsgButtons::Ok: return MsgResult::Ok;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel: return MsgResult::No;
    case MsgButtons::OkCancel:
    case MsgButtons::RetryCancel: return MsgResult::Cancel;
    case MsgButtons::AbortRetryIgnore: return MsgResult::Abort;
  }
  return MsgResult::Cancel;
}

std::optional<QString> ConsoleUserInterface::inputText(const QString&, const QString&, const QString&) {
  return std::nullopt;
}

QStringList ConsoleUserInterface::chooseOpenFiles(const FileDialogRequest&) { return {}; }

QString ConsoleUserInterface::chooseSaveFile(const FileDialogRequest&) { return {}; }

QString ConsoleUserInterface::chooseFolder(const QString&, const QString&) { return {}; }

int ConsoleUserInterface::choose(const QString& text, const QStringList&, int cancelButton, MsgIcon, const QString&) {
  err_ << oneLine(text) << '\n';
  err_.flush();
  return cancelButton;
}
