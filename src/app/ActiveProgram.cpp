#include "app/ActiveProgram.h"

#include <QSet>

#include "app/AppContext.h"
#include "app/Workspace.h"
#include "base/Paths.h"
#include "editor/ui/frmDoc.h"
#include "inspector/ProgramFiles.h"
#include "inspector/ProgramInspector.h"
#include "project/cProject.h"

namespace {

// The file at the top of the chain of includes that leads to `file`, as the
// store remembers them from earlier scans (an include opened on its own is
// scanned as a program of its own, but its includer's records stay).
QString topIncluder(const SymbolStore& store, const QString& file) {
  QString top = file;
  QSet<QString> seen{file};
  for (bool found = true; found;) {
    found = false;
    for (const staticNode* record : store.records())
      if (record->varType == u"INCLUDE" && record->Name == top && !seen.contains(record->filename)) {
        top = record->filename;
        seen.insert(top);
        found = true;
        break;
      }
  }
  return top;
}

}  // namespace

QStringList activeProgramFiles(AppContext& app, Workspace& workspace) {
  if (!app.inspector) return {};
  workspace.finishScans();
  const frmDoc* active = workspace.activeSource();
  const QString activeFile = active ? active->filename() : QString();
  QString root;
  if (const cProject* project = app.project.CurrentProject(); project && !project->mainSource().isEmpty())
    root = paths::absoluteFile(project->AbsolutePath(project->mainSource()));
  else if (app.mainSource && !app.mainSource->filename().isEmpty())
    root = app.mainSource->filename();
  else if (!activeFile.isEmpty())
    root = topIncluder(app.symbols, activeFile);
  if (root.isEmpty()) return {};
  // Reads only what changed since the last scan.
  workspace.scanNow(root);
  return programFiles(app.symbols, app.inspector->rootFile());
}
