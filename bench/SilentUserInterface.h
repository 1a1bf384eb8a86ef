#pragma once

#include "base/UserInterface.h"

// Answers every question with the default and shows nothing: benchmarks
// measure the work, not dialogs.
class SilentUserInterface : public UserInterface {
 public:
  MsgResult message(const QString&, MsgIcon, MsgButtons, const QString&) override { return MsgResult::Ok; }
  std::optional<QString> inputText(const QString&, const QString&, const QString&) override { return {}; }
  QStringList chooseOpenFiles(const FileDialogRequest&) override { return {}; }
  QString chooseSaveFile(const FileDialogRequest&) override { return {}; }
  QString chooseFolder(const QString&, const QString&) override { return {}; }
  int choose(const QString&, const QStringList&, int cancelButton, MsgIcon, const QString&) override {
    return cancelButton;
  }
};
