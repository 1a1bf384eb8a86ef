#pragma once

#include <QList>
#include <QStringList>
#include <deque>
#include <variant>

#include "base/UserInterface.h"

// A user that answers from a script and remembers everything it was shown.
// An unscripted question is answered as if the user cancelled or pressed the
// first button, and is recorded, so tests can assert on it.
class ScriptedUserInterface : public UserInterface {
 public:
  struct Shown {
    QString kind;  // "message", "input", "open", "save", "folder", "choice"
    QString text;  // message text, prompt, dialog title or filter
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    QString title;
    FileDialogRequest request;
    QStringList choices;  // the button texts of a choice
  };

  void answerMessage(MsgResult result) { messageAnswers_.push_back(result); }
  void answerInput(std::optional<QString> text) { inputAnswers_.push_back(std::move(text)); }
  void answerOpenFiles(QStringList files) { openAnswers_.push_back(std::move(files)); }
  void answerSaveFile(QString file) { saveAnswers_.push_back(std::move(file)); }
  void answerFolder(QString folder) { folderAnswers_.push_back(std::move(folder)); }
  // The index of the button pressed; unscripted choices are cancelled.
  void answerChoice(int button) { choiceAnswers_.push_back(button); }

  const QList<Shown>& shown() const { return shown_; }
  QStringList messages() const;  // the texts of every message box, in order
  void clear() { shown_.clear(); }
  bool allAnswersUsed() const;

  MsgResult message(const QString& text, MsgIcon icon, MsgButtons buttons, const QString& title) override;
  std::optional<QString> inputText(const QString& prompt, const QString& title, const QString& initial) override;
  QStringList chooseOpenFiles(const FileDialogRequest& request) override;
  QString chooseSaveFile(const FileDialogRequest& request) override;
  QString chooseFolder(const QString& title, const QString& start) override;
  int choose(const QString& text, const QStringList& buttons, int cancelButton, MsgIcon icon,
             const QString& title) override;

 private:
  QList<Shown> shown_;
  std::deque<MsgResult> messageAnswers_;
  std::deque<std::optional<QString>> inputAnswers_;
  std::deque<QStringList> openAnswers_;
  std::deque<QString> saveAnswers_;
  std::deque<QString> folderAnswers_;
  std::deque<int> choiceAnswers_;
};
