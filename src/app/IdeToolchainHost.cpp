#include "app/IdeToolchainHost.h"

#include <QMainWindow>
#include <QStatusBar>

#include "app/AppContext.h"
#include "app/Workspace.h"
#include "editor/ui/frmDoc.h"
#include "toolchain/ui/CompilerBusyIndicator.h"
#include "toolchain/ui/OutputPanel.h"

namespace {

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
      driver_(*this) {
  window_.statusBar()->addPermanentWidget(busy_);
  busy_->setBusy(false);
  connect(busy_, &CompilerBusyIndicator::stopRequested, &driver_, &CompileDriver::stop);
  // The panel that has news comes to the front.
  followOutput(OutputFollower::Stream::StandardOutput, debugPanel_);
  followOutput(OutputFollower::Stream::StandardError, errorsPanel_);
}

// The panel is made when the file first has text to show.
void IdeToolchainHost::followOutput(OutputFollower::Stream stream, PanelOnDemand<OutputPanel>& panel) {
  auto* follower = new OutputFollower(*this, stream, this);
  connect(follower, &OutputFollower::textRead, this, [&panel](const QString& text) {
    if (!text.isEmpty() || panel.made()) panel.get()->showText(text);
  });
  follower->start();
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

void IdeToolchainHost::setCompileOutput(const QString& text) { compilePanel()->showText(text); }

void IdeToolchainHost::setCompilerBusy(bool busy) {
  busy_->setBusy(busy);
  emit compilerBusyChanged(busy);
}
