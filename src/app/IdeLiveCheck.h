#pragma once

#include <QObject>

#include "toolchain/LiveCheck.h"
#include "toolchain/LiveCheckHost.h"

struct AppContext;
class IdeToolchainHost;
class QLabel;
class QMainWindow;
class Workspace;
class frmDoc;

// Errors as you type, seen from the IDE. The workspace's documents start the
// checks (edits, once the editor's notice has returned; saves; switching
// documents), the toolchain host says when a compile or a game runs, and
// each verdict is shown in place: the error mark in the open document of the
// file at fault, "error in engine.inc:12" on the main source's tab when the
// error is in an include, and a line in the status bar (a click on it goes
// to the error). Runs while "Editor"/"CheckAsYouType" is on and a compiler
// is found.
class IdeLiveCheck : public QObject, public LiveCheckHost {
  Q_OBJECT
 public:
  IdeLiveCheck(AppContext& app, QMainWindow& window, Workspace& workspace, IdeToolchainHost& toolchain);

  LiveCheck& check() { return check_; }
  QLabel* statusLabel() const { return label_; }
  // Follows the setting in the application settings.
  void applySettings();

  // LiveCheckHost
  RunSettings settings() const override;
  OptionalProject project() const override;
  QString mainSourceFile() const override;
  QString activeSourceFile() const override;
  QHash<QString, UnsavedText> unsavedSources() override;
  bool alreadyTrusts(const TrustRequest& request) const override;
  bool toolchainBusy() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Tone { Plain, Error, Quiet };
  void follow(frmDoc* doc);
  void show(const LiveCheckResult& result);
  void markError(frmDoc& doc, const CheckFinding& finding);
  void clearAll();
  void setStatus(const QString& text, Tone tone);
  void goToError();

  AppContext& app_;
  Workspace& workspace_;
  IdeToolchainHost& toolchain_;
  LiveCheck check_;
  QLabel* label_;
  CheckFinding shown_;  // the verdict in the status bar
};
