#pragma once

#include "base/UserInterface.h"

// A user who answers every question with no and cancels every dialog;
// counts the messages and questions shown.
class SilentUserInterface : public UserInterface {
 public:
  int messages = 0;

  MsgResult message(const QString&, MsgIcon, MsgButtons buttons, const QString&) override {
    ++messages;
    return buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::No;
  }
  std::optional<QString> inputText(const QString&, const QString&, const QString&) override { return {}; }
  QStringList chooseOpenFiles(const FileDialogRequest&) override { return {}; }
  QString chooseSaveFile(const FileDialogRequest&) override { return {}; }
  QString chooseFolder(const QString&, const QString&) override { return {}; }
  int choose(const QString&, const QStringList&, int cancelButton, MsgIcon, const QString&) override {
    ++messages;
    return cancelButton;
  }
};
