#pragma once

#include "base/UserInterface.h"

// A user who is shown nothing and answers at once: OK to a plain message,
// `answer` to a question (No unless told otherwise), and every dialog and
// choice cancelled. For benchmarks and fuzzers, which measure and try the
// work, and for windows under test whose texts no test looks at
// (ScriptedUserInterface records texts and answers from a script). It counts
// the messages and choices it was shown.
class SilentUserInterface : public UserInterface {
 public:
  explicit SilentUserInterface(MsgResult answer = MsgResult::No) : answer_(answer) {}

  int shown = 0;

  MsgResult message(const QString&, MsgIcon, MsgButtons buttons, const QString&) override {
    ++shown;
    return buttons == MsgButtons::Ok ? MsgResult::Ok : answer_;
  }
  std::optional<QString> inputText(const QString&, const QString&, const QString&) override { return {}; }
  QStringList chooseOpenFiles(const FileDialogRequest&) override { return {}; }
  QString chooseSaveFile(const FileDialogRequest&) override { return {}; }
  QString chooseFolder(const QString&, const QString&) override { return {}; }
  int choose(const QString&, const QStringList&, int cancelButton, MsgIcon, const QString&) override {
    ++shown;
    return cancelButton;
  }

 private:
  MsgResult answer_;
};
