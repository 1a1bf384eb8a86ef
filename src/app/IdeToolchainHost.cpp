/*
 * Serves the compile driver as its host: it maps the IDE's settings, project, documents and
 * dialogs to the driver's calls, owns the three output panels made on first use and the status-bar
 * busy indicator, and routes requests from the compiler and the game console to bring a panel to
 * the front through one signal. compiling_ follows setCompilerBusy and decides what stop() ends.
 */
#include "app/IdeToolchainHost.h"

#include <QMainWindow>
#include <QStatusBar>

#include "app/AppContext.h"
#include "app/GameConsole.h"
#include "app/TrustedProjects.h"
#include "app/Workspace.h"
#include "base/UserInterface.h"
#include "editor/frmDoc.h"
#include "toolchain/ui/CompilerBusyIndicator.h"
#include "toolchain/ui/OutputPanel.h"

namespace {

// name is kept as a pointer, so it must outlive the factory; the string literals passed here do.
std::function<OutputPanel*()> panelMaker(const char* name) {
  return [name] {
    auto* panel = new OutputPanel;
    panel->setObjectName(QString::fromLatin1(name));
    return panel;
  };
}

}  // namespace

IdeToolchainHost::IdeToolchainHost(AppContext& app, QMainWindow& window, Workspace& workspace)
    : QObject(&window),
      app_(app),
      window_(window),
      workspace_(workspace),
      compilePanel_(panelMaker("Frm_output")),
      debugPanel_(panelMaker("Frm_debug")),
      errorsPanel_(panelMaker("Frm_errors")),
      busy_(new CompilerBusyIndicator(&window)),
      driver_(*this),
      console_(new GameConsole(driver_.game(), debugPanel_, errorsPanel_, this)) {
  window_.statusBar()->addPermanentWidget(busy_);
  // The indicator starts idle until the driver reports a compile.
  busy_->setBusy(false);
  connect(busy_, &CompilerBusyIndicator::stopRequested, &driver_, &CompileDriver::stop);
  connect(&driver_, &CompileDriver::compilerFinished, this, [this] { emit panelToFront(QStringLiteral("fOutput")); });
  connect(console_, &GameConsole::panelToFront, this, &IdeToolchainHost::panelToFront);
  connect(&driver_.game(), &GameProcess::runningChanged, this, &IdeToolchainHost::gameRunningChanged);
}

void IdeToolchainHost::stop() {
  // A compile takes precedence; the game is stopped only when no compile is under way.
  if (compiling_)
    driver_.stop();
  else
    driver_.game().stop();
}

bool IdeToolchainHost::mayEndGameToClose() {
  // With no game running this returns true; otherwise only a Yes answer does.
  if (!driver_.game().isRunning()) return true;
  return app_.ui.message(QStringLiteral("The game is still running. Stop it and quit?"), MsgIcon::Question,
                         MsgButtons::YesNo) == MsgResult::Yes;
}

IdeToolchainHost::~IdeToolchainHost() = default;

OutputPanel* IdeToolchainHost::compilePanel() { return compilePanel_.get(); }
OutputPanel* IdeToolchainHost::debugPanel() { return debugPanel_.get(); }
OutputPanel* IdeToolchainHost::errorsPanel() { return errorsPanel_.get(); }

UserInterface& IdeToolchainHost::ui() { return app_.ui; }

FenixSettings IdeToolchainHost::settings() const {
  return {app_.settings.FenixPath, app_.settings.Debug, app_.settings.Filter, app_.settings.DoubleBuffer};
}

OptionalProject IdeToolchainHost::project() const {
  const cProject* project = app_.project.CurrentProject();
  if (!project) return std::nullopt;
  return toolchainProjectOf(*project);
}

// Asked once; the answer Yes is remembered in the user's settings.
bool IdeToolchainHost::trusts(const TrustRequest& request) {
  TrustedProjects trusted;
  // A request already in the trusted list passes without a question; a No is not stored, so the
  // same request is asked again next time.
  if (trusted.contains(request)) return true;
  if (app_.ui.message(request.question(), MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes) return false;
  trusted.add(request);
  return true;
}

SourceDocument* IdeToolchainHost::mainSourceDocument() { return app_.mainSource.data(); }

SourceDocument* IdeToolchainHost::activeSourceDocument() { return workspace_.activeSource(); }

QList<SourceDocument*> IdeToolchainHost::openSourceDocuments() {
  QList<SourceDocument*> docs;
  for (frmDoc* doc : workspace_.sourceDocuments()) docs << doc;
  return docs;
}

SourceDocument* IdeToolchainHost::findOpenDocument(const QString& path) {
  QString lookup = path;
  // qobject_cast gives null when the open document with that path is not a source document.
  return qobject_cast<frmDoc*>(workspace_.FindOpenDocument(lookup));
}

SourceDocument* IdeToolchainHost::openSource(const QString& path) {
  QString target = path;
  return workspace_.OpenSource(target, false);
}

void IdeToolchainHost::focusDocument(SourceDocument* document) {
  // A pointer that is not one of the open source documents activates nothing.
  for (frmDoc* doc : workspace_.sourceDocuments())
    if (doc == document) workspace_.activate(doc);
}

void IdeToolchainHost::setCompileOutput(const QString& text) { compilePanel()->showText(text); }

void IdeToolchainHost::setCompilerBusy(bool busy) {
  // compiling_ is what stop() checks, so it is set before the signal goes out.
  compiling_ = busy;
  busy_->setBusy(busy);
  emit compilerBusyChanged(busy);
}
