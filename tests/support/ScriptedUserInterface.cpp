/*
 * Implements the scripted user. Each dialog call first appends a Shown record, then takes the next
 * answer from the queue kept for that kind of call. When that queue is empty, it falls back to the
 * first button or to a cancelled result. Because each kind has its own queue, scripted answers for
 * messages, inputs, file dialogs, folders and choices never mix. allAnswersUsed reports whether
 * every queue has been emptied.
 */
#include "support/ScriptedUserInterface.h"

namespace {

// An unscripted message gets the first button of its set: YesNoCancel gives Yes and
// AbortRetryIgnore gives Abort. The final return covers values outside the listed ones.
MsgResult firstButton(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel: return MsgResult::Ok;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel: return MsgResult::Yes;
    case MsgButtons::RetryCancel: return MsgResult::Retry;
    case MsgButtons::AbortRetryIgnore: return MsgResult::Abort;
  }
  return MsgResult::Ok;
}

// Answers are taken from the front, so they are used in the order they were scripted.
template <typename T>
T takeOr(std::deque<T>& queue, T fallback) {
  if (queue.empty()) return fallback;
  T value = std::move(queue.front());
  queue.pop_front();
  return value;
}

}  // namespace

QStringList ScriptedUserInterface::messages() const {
  QStringList texts;
  // Only records of the "message" kind count; prompts, dialogs and choices are left out.
  for (const Shown& s : shown_)
    if (s.kind == "message") texts << s.text;
  return texts;
}

bool ScriptedUserInterface::allAnswersUsed() const {
  return messageAnswers_.empty() && inputAnswers_.empty() && openAnswers_.empty() &&
         saveAnswers_.empty() && folderAnswers_.empty() && choiceAnswers_.empty();
}

MsgResult ScriptedUserInterface::message(const QString& text, MsgIcon icon, MsgButtons buttons,
                                         const QString& title) {
  shown_.append({"message", text, icon, buttons, title, {}, {}});
  return takeOr(messageAnswers_, firstButton(buttons));
}

std::optional<QString> ScriptedUserInterface::inputText(const QString& prompt, const QString& title,
                                                        const QString&) {
  shown_.append({"input", prompt, MsgIcon::None, MsgButtons::OkCancel, title, {}, {}});
  // An unscripted prompt returns an empty optional, as when the user cancels.
  return takeOr(inputAnswers_, std::optional<QString>());
}

QStringList ScriptedUserInterface::chooseOpenFiles(const FileDialogRequest& request) {
  // For file dialogs the filter goes into text, and the whole request is kept for tests to
  // inspect.
  shown_.append({"open", request.filter, MsgIcon::None, MsgButtons::Ok, request.title, request, {}});
  return takeOr(openAnswers_, QStringList());
}

QString ScriptedUserInterface::chooseSaveFile(const FileDialogRequest& request) {
  shown_.append({"save", request.filter, MsgIcon::None, MsgButtons::Ok, request.title, request, {}});
  return takeOr(saveAnswers_, QString());
}

QString ScriptedUserInterface::chooseFolder(const QString& title, const QString&) {
  // The folder dialog has only a title, so it is stored as both the text and the title.
  shown_.append({"folder", title, MsgIcon::None, MsgButtons::Ok, title, {}, {}});
  return takeOr(folderAnswers_, QString());
}

int ScriptedUserInterface::choose(const QString& text, const QStringList& buttons, int cancelButton, MsgIcon icon,
                                  const QString& title) {
  shown_.append({"choice", text, icon, MsgButtons::Ok, title, {}, buttons});
  // An unscripted choice returns the cancelButton index the caller passed in.
  return takeOr(choiceAnswers_, cancelButton);
}
