/*
 * Carries out the Run menu's commands by choosing which source document to hand to the compile
 * driver and, for Run, by restoring the focus afterwards. Each command checks isBusy() first, so a
 * command issued during a compilation is dropped.
 */
#include "toolchain/ExecuteCommands.h"

#include <QFileInfo>

#include "toolchain/CompileDriver.h"
#include "toolchain/ToolchainHost.h"

namespace {

// The callback for commands that do not use the outcome.
void ignoreResult(bool) {}

SourceDocument* projectMainSource(ToolchainHost& host) {
  const OptionalProject project = host.project();
  // No project, no main source, or a path that is not a file each give null, so Run falls back to
  // the open documents.
  if (!project || project->mainSource.isEmpty()) return nullptr;
  const QString path = project->absolutePath(project->mainSource);
  if (!QFileInfo(path).isFile()) return nullptr;
  return host.OpenSource(path);
}

// The document may have been closed while the compiler ran.
void refocus(ToolchainHost& host, SourceDocument* document, const QString& fileName) {
  // Both the pointer and its file name must still match before the document is focused.
  if (host.openSourceDocuments().contains(document) && document->filename() == fileName)
    host.focusDocument(document);
}

}  // namespace

void mnuExecuteCompile(ToolchainHost& host, CompileDriver& driver) {
  if (driver.isBusy()) return;
  SourceDocument* document = host.mainSourceDocument();
  if (!document) document = host.activeSourceDocument();
  if (document) driver.compile(document, ignoreResult);
}

void mnuExecuteRunThis(ToolchainHost& host, CompileDriver& driver) {
  if (driver.isBusy()) return;
  if (SourceDocument* document = host.activeSourceDocument()) driver.run(document, ignoreResult);
}

void mnuExecuteRun(ToolchainHost& host, CompileDriver& driver) {
  if (driver.isBusy() || host.openSourceDocuments().isEmpty()) return;
  SourceDocument* active = host.activeSourceDocument();
  const QString activeName = active ? active->filename() : QString();
  SourceDocument* document = host.mainSourceDocument();
  if (!document) document = active;
  // The project's main program outranks both the main-source document and the active one.
  if (SourceDocument* main = projectMainSource(host)) document = main;
  if (!document) return;
  // The active document and its name are captured before compiling; host is captured by reference,
  // so it must outlive the callback.
  driver.run(document, [&host, active, activeName](bool started) {
    if (started && active) refocus(host, active, activeName);
  });
}
