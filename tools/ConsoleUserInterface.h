#pragma once

#include <QTextStream>

#include "base/UserInterface.h"

// The user of corvane-cli is a script: every message goes to standard error
// as one line, and no question is ever asked. Questions get the answer that
// leaves things as they are (No, Cancel), which is also what the project
// loader does when it does not ask.
class ConsoleUserInterface : public UserInterface {
 public:
  explicit ConsoleUserInterface(QTextStream& err) : err_(err) {}

  MsgResult message(const QString& text, MsgIcon icon, MsgButtons buttons, const QString& title) override;
  std::optional<QString> inputText(const QString& prompt, const QString& title, const QString& initial) override;
  QStringList chooseOpenFiles(const FileDialogRequest& request) override;
  QString chooseSaveFile(const FileDialogRequest& request) override;
  QString chooseFolder(const QString& title, const QString& start) override;
  int choose(const QString& text, const QStringList& buttons, int cancelButton, MsgIcon icon,
             const QString& title) override;

  // A message's lines joined into one, blank lines left out.
  static QString oneLine(const QString& text);

 private:
  QTextStream& err_;
};
