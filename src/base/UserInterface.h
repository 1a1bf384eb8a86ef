#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The one way logic talks to the user: message boxes, input boxes and file
// dialogs. The program answers with real dialogs; tests answer from a script.

enum class MsgIcon { None, Information, Warning, Critical, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MsgResult { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct FileDialogRequest {
  QString title;
  // Pairs of description and patterns separated by '|', as in
  // "Fenix Prg Files (*.prg)|*.prg|All Files (*.*)|*.*".
  QString filter;
  int filterIndex = 1;  // 1-based
  QString initialFolder;
  QString initialName;
  QString defaultExtension;  // without the dot
  bool multiSelect = false;
  bool confirmOverwrite = true;
};

class UserInterface {
 public:
  virtual ~UserInterface() = default;

  // An empty title means the program's title.
  virtual MsgResult message(const QString& text, MsgIcon icon = MsgIcon::None,
                            MsgButtons buttons = MsgButtons::Ok, const QString& title = {}) = 0;
  // Nothing when the user cancels.
  virtual std::optional<QString> inputText(const QString& prompt, const QString& title = {},
                                           const QString& initial = {}) = 0;
  // Chosen files in the order the dialog returns them; empty when cancelled.
  virtual QStringList chooseOpenFiles(const FileDialogRequest& request) = 0;
  // The chosen name, or empty when cancelled.
  virtual QString chooseSaveFile(const FileDialogRequest& request) = 0;
  virtual QString chooseFolder(const QString& title, const QString& start = {}) = 0;
  // A question whose answers are buttons with texts of their own; the result
  // is the index of the button pressed. `cancelButton` is the default button
  // and also the answer when the box is closed with Escape.
  virtual int choose(const QString& text, const QStringList& buttons, int cancelButton,
                     MsgIcon icon = MsgIcon::Question, const QString& title = {}) = 0;
};

// The program's title, used for message boxes without one of their own.
inline QString programTitle() { return QStringLiteral("Corvane"); }
