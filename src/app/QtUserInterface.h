/*
 * The Qt implementation of UserInterface: every question opens a modal dialog over parent_, which
 * setParent can change after construction.
 */
#pragma once

#include "base/UserInterface.h"

class QWidget;

// Answers the program's questions with real Qt dialogs, owned by `parent`.
class QtUserInterface : public UserInterface {
 public:
  // A null parent is allowed and gives dialogs with no owner window.
  explicit QtUserInterface(QWidget* parent = nullptr) : parent_(parent) {}
  void setParent(QWidget* parent) { parent_ = parent; }

  MsgResult message(const QString& text, MsgIcon icon, MsgButtons buttons, const QString& title) override;
  std::optional<QString> inputText(const QString& prompt, const QString& title, const QString& initial) override;
  QStringList chooseOpenFiles(const FileDialogRequest& request) override;
  QString chooseSaveFile(const FileDialogRequest& request) override;
  QString chooseFolder(const QString& title, const QString& start) override;
  int choose(const QString& text, const QStringList& buttons, int cancelButton, MsgIcon icon,
             const QString& title) override;

 private:
  // Not deleted here; only passed to the dialogs as their parent.
  QWidget* parent_;
};
