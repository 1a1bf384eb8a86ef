/*
 * Saves and restores a project's open documents and its active document through the settings file,
 * and writes and reads the symbol cache.
 */
#include "app/IdeProjectSideFiles.h"

#include <QFileInfo>

#include "app/AppContext.h"
#include "app/Workspace.h"
#include "base/Paths.h"
#include "base/UserInterface.h"
#include "info/frmWebBrowser.h"
#include "inspector/SymbolCache.h"
#include "project/IdeStatus.h"
#include "project/cProject.h"

namespace {

// Source and map documents with a file; help pages are no documents of a project.
bool isFileDocument(const DocumentWindow* doc) {
  return doc && !qobject_cast<const frmWebBrowser*>(doc) && !doc->filename().isEmpty();
}

}  // namespace

void IdeProjectSideFiles::SaveIdeStatus(cProject& project) {
  QStringList open;
  // Help pages and untitled documents are left out; an active document of that kind is stored as
  // an empty name.
  for (const DocumentWindow* doc : workspace_.documents())
    if (isFileDocument(doc)) open << doc->filename();
  const DocumentWindow* active = workspace_.activeDocument();
  writeIdeStatus(project.confFileName(), ideStatusOf(project, open, isFileDocument(active) ? active->filename() : QString()));
}

void IdeProjectSideFiles::LoadIdeStatus(cProject& project) {
  const IdeStatus status = readIdeStatus(project.confFileName());
  // Files open in the stored order; a .cvp entry is refused with a message each time it appears.
  for (const QString& file : status.files) {
    // A settings file naming a project would open projects from inside this opening.
    if (paths::extension(file).compare(QLatin1String("cvp"), Qt::CaseInsensitive) == 0) {
      app_.ui.message(QStringLiteral("File format not recognized!"));
      continue;
    }
    workspace_.OpenByExtension(file);
  }
  const QString& active = status.activeForm;
  // An active file that is gone from disk or did not open is skipped.
  if (active.isEmpty() || !QFileInfo::exists(active)) return;
  if (DocumentWindow* doc = workspace_.FindOpenDocument(active)) workspace_.activate(doc);
}

void IdeProjectSideFiles::dumpCache(cProject& project) {
  // finishScans runs before the cache is written, and likewise before it is read.
  workspace_.finishScans();
  symbolcache::write(project.cacheFileName(), app_.symbols);
}

void IdeProjectSideFiles::loadCache(cProject& project) {
  workspace_.finishScans();
  symbolcache::read(project.cacheFileName(), app_.symbols);
}
