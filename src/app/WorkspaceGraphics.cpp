// The workspace's graphics windows beside maps: FPG collections and fonts,
// and the links from a program's string literals to graphics files.
#include "app/AppContext.h"
#include "app/Workspace.h"
#include "base/Paths.h"
#include "editor/CodeEditor.h"
#include "editor/frmDoc.h"
#include "inspector/GraphicFileLink.h"
#include "map/ui/frmFnt.h"
#include "map/ui/frmFpg.h"
#include "project/cProject.h"

namespace {

// Makes a window of the kind and reads the file into it.
template <typename Window>
auto loaderOf(frmProperties* propertySheet) {
  return [propertySheet](const QString& file, QString& error) -> std::unique_ptr<DocumentWindow> {
    auto window = std::make_unique<Window>(propertySheet);
    if (window->open(file)) return window;
    error = window->loadError();
    return nullptr;
  };
}

}  // namespace

PictureDocument* Workspace::activePicture() const { return dynamic_cast<PictureDocument*>(activeDocument()); }

void Workspace::OpenFpg(const QString& path) {
  openGraphicsWindow(path, loaderOf<frmFpg>(propertySheet_ ? propertySheet_() : nullptr));
}

void Workspace::OpenFont(const QString& path) {
  openGraphicsWindow(path, loaderOf<frmFnt>(propertySheet_ ? propertySheet_() : nullptr));
}

QString Workspace::programFolderOf(const frmDoc* doc) const {
  const cProject* project = app_.project.CurrentProject();
  if (project && !project->mainSource().isEmpty())
    return paths::folderOf(project->AbsolutePath(project->mainSource()));
  return doc->filename().isEmpty() ? QString() : paths::folderOf(doc->filename());
}

void Workspace::followGraphicLink(const frmDoc* doc, int line, int column) {
  const QString literal = graphicfilelink::literalAt(doc->Cs()->lineText(line), column);
  if (literal.isEmpty()) return;
  const QString file = graphicfilelink::resolve(programFolderOf(doc), literal);
  if (!file.isEmpty()) OpenByExtension(file);
}
