#include "app/IdeToolchainHost.h"

#include <QStatusBar>

#include "app/AppContext.h"
#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "app/Workspace.h"
#include "editor/frmDoc.h"
#include "toolchain/ui/CompilerBusyIndicator.h"
#include "toolchain/ui/OutputPanel.h"

namespace {

OutputPanel* makePanel(const char* name) {
  auto* panel = new OutputPanel;
  panel->setObjectName(QString::fromLatin1(name));
  return panel;
}

}  // namespace

IdeToolchainHost::IdeToolchainHost(AppContext& app, frmMain& window, Workspace& workspace)
    : QObject(&window),
      app_(app),
      window_(window),
      workspace_(workspace),
      compilePanel_(makePanel("Frm_output")),
      debugPanel_(makePanel("Frm_debug")),
      errorsPanel_(makePanel("Frm_errors")),
      busy_(new CompilerBusyIndicator(&window)),
      driver_(*this) {
  window_.statusBar()->addPermanentWidget(busy_);
  busy_->setBusy(false);
  connect(busy_, &CompilerBusyIndicator::stopRequested, &driver_, &CompileDriver::stop);
  // The panel that has news comes to the front.
  connect(&driver_, &CompileDriver::compilerFinished, this, [this] { window_.showPanel(QStringLiteral("fOutput")); });
  connect(&driver_, &CompileDriver::interpreterStarted, this, [this] { window_.showPanel(QStringLiteral("fDebug")); });
  followOutputFile(*this, OutputFollower::Stream::StandardOutput, debugPanel_);
  followOutputFile(*this, OutputFollower::Stream::StandardError, errorsPanel_);
}

UserInterface& IdeToolchainHost::ui() { return app_.ui; }

FenixSettings IdeToolchainHost::settings() const {
  return {app_.settings.FenixPath, app_.settings.Debug, app_.settings.Filter, app_.settings.DoubleBuffer};
}

OptionalProject IdeToolchainHost::project() const {
  if (!app_.CurrentProject) return std::nullopt;
  return toolchainProjectOf(*app_.CurrentProject);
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
  return qobject_cast<frmDoc*>(workspace_.FindOpenDocument(lookup));
}

SourceDocument* IdeToolchainHost::openSource(const QString& path) {
  QString target = path;
  return workspace_.OpenSource(target, false);
}

void IdeToolchainHost::focusDocument(SourceDocument* document) {
  for (frmDoc* doc : workspace_.sourceDocuments())
    if (doc == document) workspace_.activate(doc);
}

void IdeToolchainHost::setCompileOutput(const QString& text) { compilePanel_->showText(text); }

void IdeToolchainHost::setCompilerBusy(bool busy) {
  for (const char* key : {"mnuExecuteRun", "mnuExecuteRunThis", "mnuExecuteCompile"})
    window_.menu().setEnabled(QString::fromLatin1(key), !busy);
  busy_->setBusy(busy);
}
