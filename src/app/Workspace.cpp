/*
 * Owns the tabbed document area and works the open project through AppContext: it opens, closes
 * and reloads projects, opens sources, maps, graphics and help pages as tabs, and keeps the
 * main-source mark. It also hands open files to a change watcher and tells documents when they
 * gain or lose activation. app_ holds the shared state (project, mainSource, counters, colour
 * tables), which these methods read and change directly. Opening paths are normalised with
 * paths::absoluteFile, so one file never gets two tabs.
 */
#include "app/Workspace.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTimer>
#include <QUrl>
#include <utility>

#include "app/AppContext.h"
#include "app/IdeProjectSideFiles.h"
#include "app/MainImageList.h"
#include "base/AtomicFile.h"
#include "base/Paths.h"
#include "base/ProgramFolder.h"
#include "base/UserInterface.h"
#include "editor/DocumentLanguage.h"
#include "editor/ui/CodeEditor.h"
#include "editor/ui/EditorAssist.h"
#include "editor/FileChangeWatcher.h"
#include "editor/ui/frmDoc.h"
#include "info/frmWebBrowser.h"
#include "map/ui/frmMap.h"
#include "props/ui/frmProperties.h"
#include "project/NewProjectDefaults.h"

namespace {

const char* const kNewSourceFilter =
    "PRG Fenix project files (*.prg)|*.prg|Include Files (*.inc)|*.inc|Header Files (*.h)|*.h|All Files (*.*)|*.*";

// The image of a document tab: a text page, or a picture for a map.
constexpr int kDocumentImage = 18;
constexpr int kMapImage = 20;

DocumentWindow* documentOf(QMdiSubWindow* window) {
  return window ? qobject_cast<DocumentWindow*>(window->widget()) : nullptr;
}

}  // namespace

// Parented to the window, so it is destroyed with it; the area and watcher are children, and the
// timer drives continueScan in slices. The area is set up before its activation signal is
// connected.
Workspace::Workspace(AppContext& app, QWidget& window)
    : QObject(&window),
      app_(app),
      area_(new QMdiArea(&window)),
      watcher_(new FileChangeWatcher(this)),
      sideFiles_(std::make_unique<IdeProjectSideFiles>(app, *this)),
      builtinFunctions_(programfolder::resource(QStringLiteral("Help/functions.lan"))) {
  scanSlices_ = new QTimer(this);
  connect(scanSlices_, &QTimer::timeout, this, &Workspace::continueScan);
  setUpDocumentArea();
  setUpInspector();
  connect(area_, &QMdiArea::subWindowActivated, this, &Workspace::onSubWindowActivated);
  connect(watcher_, &FileChangeWatcher::fileMayHaveChanged, this, &Workspace::onWatchedFileChanged);
}

void Workspace::setUpDocumentArea() {
  area_->setObjectName(QStringLiteral("m_cMDITabs"));
  area_->setViewMode(QMdiArea::TabbedView);
  area_->setTabsClosable(true);
  area_->setTabsMovable(true);
  area_->setDocumentMode(true);
  area_->setBackground(QColor(0xd9, 0xdc, 0xe1));
  // The tab bar is looked up only after the tabbed view mode is set; if none is found, tabs simply
  // get no context menu.
  if (auto* tabs = area_->findChild<QTabBar*>()) {
    tabs->setContextMenuPolicy(Qt::CustomContextMenu);
    tabs->setExpanding(false);
    connect(tabs, &QWidget::customContextMenuRequested, this, [this, tabs](const QPoint& pos) {
      // A right-click on a tab makes that tab current first, so the menu acts on it; off any tab
      // the index is -1, the current tab stays and the menu is still asked for.
      const int index = tabs->tabAt(pos);
      if (index >= 0) tabs->setCurrentIndex(index);
      emit tabMenuRequested(tabs->mapToGlobal(pos));
    });
  }
}

Workspace::~Workspace() {
  // A running scan is stopped before the inspector goes. The override cursor is restored only if
  // scanning_ was set, and std::exchange clears the flag so it is never restored twice.
  if (app_.inspector && app_.inspector->scanning()) {
    app_.inspector->abandonScan();
    if (std::exchange(scanning_, false)) QGuiApplication::restoreOverrideCursor();
  }
  app_.inspector.reset();
}

UserInterface& Workspace::ui() { return app_.ui; }

// ---- Projects ----

bool Workspace::saveProjectBeforeClosing() {
  // Needs a current project, since the pointer is dereferenced; both callers check first.
  cProject& open = *app_.project.CurrentProject();
  if (open.Save()) return true;
  // Save has said why. Closing now would throw away the project's
  // changes, trackers included, so that is only done when asked for.
  enum { kKeepOpen, kCloseWithoutSaving };
  const QString question = open.filename() + QStringLiteral(
                               "\r\n\r\nThe project was not saved. Closing it now would lose its changes.");
  // choose returns the picked index with kKeepOpen as default, so only the second button lets the
  // close go ahead.
  return app_.ui.choose(question, {QStringLiteral("Keep it open"), QStringLiteral("Close without saving")},
                        kKeepOpen, MsgIcon::Warning, QStringLiteral("Close project")) == kCloseWithoutSaving;
}

// The cache is written out before ownership leaves the project holder; a caller that drops the
// result destroys the project.
std::unique_ptr<cProject> Workspace::takeClosedProject() {
  cProject* open = app_.project.CurrentProject();
  if (!open) return nullptr;
  open->dumpCache();
  return app_.project.takeProject();
}

bool Workspace::CloseProject() {
  if (app_.project.CurrentProject() && !saveProjectBeforeClosing()) return false;
  // The returned project is discarded here, so it is destroyed at once.
  takeClosedProject();
  // Documents left open are programs of their own again: none is a main
  // source, and compiling takes the active one.
  setMainSource(nullptr);
  if (frmDoc* active = activeSource()) ScanFile(active->filename());
  return true;
}

void Workspace::OpenProject(const QString& path, bool isNew) {
  if (app_.project.CurrentProject() && !saveProjectBeforeClosing()) return;
  openProjectInstead(path, isNew);
}

void Workspace::ReloadProject() {
  const cProject* open = app_.project.CurrentProject();
  if (!open) return;
  // Copied because openProjectInstead takes the project, and with it the name, away before reading
  // the file.
  const QString path = open->filename();  // the project goes before its file is read again
  openProjectInstead(path, false);
}

void Workspace::openProjectInstead(const QString& path, bool isNew) {
  // The previous project stays alive until the new one has loaded, so a failure can put it back;
  // on success it is destroyed when this method returns.
  std::unique_ptr<cProject> previous = takeClosedProject();
  auto project = std::make_unique<cProject>(app_.ui);
  project->setSideFiles(sideFiles_.get());
  project->setFilename(paths::absoluteFile(path));
  if (isNew) applyNewProjectDefaults(*project);
  // Either one has told the user why; the previous project comes back.
  if ((isNew && !project->Save()) || !project->LoadProject()) {
    if (previous) app_.project.setProject(std::move(previous));
    return;
  }
  // Everything the project keeps is read before the panels are told of it.
  project->LoadProjectConf();
  project->loadCache();
  cProject& opened = *project;
  // Open before its documents come back, so that they scan from its main source.
  app_.project.setProject(std::move(project));
  opened.LoadIdeStatus();
  const QString mainSource = opened.mainSource();
  // The previous project's mark goes with it.
  setMainSource(mainSource.isEmpty() ? nullptr : qobject_cast<frmDoc*>(FindOpenDocument(opened.AbsolutePath(mainSource))));
  // A document open from before now belongs to another program.
  if (frmDoc* active = activeSource()) ScanFile(active->filename());
  AddRecent(opened.filename(), RECENTYPE::rtProject);
}

void Workspace::AddRecent(const QString& path, int kind) { app_.recent.AddRecent(path, kind); }

// ---- Documents ----

QList<DocumentWindow*> Workspace::documents() const {
  QList<DocumentWindow*> docs;
  // Only sub-windows whose widget is a DocumentWindow are listed, in creation order.
  for (QMdiSubWindow* window : area_->subWindowList(QMdiArea::CreationOrder))
    if (DocumentWindow* doc = documentOf(window)) docs << doc;
  return docs;
}

QList<frmDoc*> Workspace::sourceDocuments() const {
  QList<frmDoc*> docs;
  for (DocumentWindow* doc : documents())
    if (auto* source = qobject_cast<frmDoc*>(doc)) docs << source;
  return docs;
}

// The document whose tab is current. QMdiArea forgets its active window while the
// main window is hidden or another program has the focus; the tab strip does not.
DocumentWindow* Workspace::activeDocument() const {
  if (DocumentWindow* current = documentOf(area_->currentSubWindow())) return current;
  const auto* tabs = area_->findChild<QTabBar*>();
  if (!tabs || tabs->currentIndex() < 0) return nullptr;
  // value() gives null for an index outside the list, so a stale tab index yields no document.
  return documentOf(area_->subWindowList(QMdiArea::CreationOrder).value(tabs->currentIndex()));
}

frmDoc* Workspace::activeSource() const { return qobject_cast<frmDoc*>(activeDocument()); }

frmMap* Workspace::activeMap() const { return qobject_cast<frmMap*>(activeDocument()); }

std::optional<QString> Workspace::textOf(const QString& path) const {
  auto* doc = qobject_cast<frmDoc*>(FindOpenDocument(path));
  if (!doc) return std::nullopt;
  // Records the revision of the text handed out, keyed by the document's file name.
  revisionRead_[doc->filename()] = doc->Cs()->textRevision();
  return doc->Cs()->wholeText();
}

bool Workspace::AnySourceOpen() const { return !sourceDocuments().isEmpty(); }

// Documents keep their file in the normal form: the path asked for is
// brought to it once.
DocumentWindow* Workspace::FindOpenDocument(const QString& path) const {
  const QString wanted = paths::absoluteFile(path);
  // A path that cannot be normalised matches nothing. Help browser windows are never matched.
  if (wanted.isEmpty()) return nullptr;
  for (DocumentWindow* doc : documents()) {
    if (qobject_cast<frmWebBrowser*>(doc)) continue;
    if (doc->filename() == wanted) return doc;
  }
  return nullptr;
}

QMdiSubWindow* Workspace::show(DocumentWindow* doc) {
  // The default page image is only set when the document has not set an icon of its own.
  if (!doc->testAttribute(Qt::WA_SetWindowIcon)) doc->setWindowIcon(mainimagelist::icon(kDocumentImage));
  QMdiSubWindow* window = area_->addSubWindow(doc);
  // Closing the tab deletes the sub-window and with it the document, so the area owns doc from
  // here.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowIcon(doc->windowIcon());
  window->showMaximized();
  activateSubWindow(window);
  return window;
}

void Workspace::activate(DocumentWindow* doc) {
  if (auto* window = qobject_cast<QMdiSubWindow*>(doc->parentWidget())) activateSubWindow(window);
}

// While another program has the focus the area makes the window current
// without telling: the document is told here all the same (once).
void Workspace::activateSubWindow(QMdiSubWindow* window) {
  area_->setActiveSubWindow(window);
  onSubWindowActivated(window);
}

frmDoc* Workspace::OpenSource(const QString& given, bool ask) {
  QString chosen;
  if (ask) {
    FileDialogRequest request;
    request.filter = QString::fromLatin1(kNewSourceFilter);
    request.defaultExtension = QStringLiteral("prg");
    request.confirmOverwrite = true;
    chosen = app_.ui.chooseSaveFile(request);
    if (chosen.isEmpty()) return nullptr;
    // The chosen file is created empty first, so the existence check below passes and the document
    // loads it like any other file.
    if (!writeFileAtomically(chosen, QByteArray())) return nullptr;
  }
  const QString& named = ask ? chosen : given;
  // An empty name without asking means a new untitled source; only a named file must exist.
  if (!named.isEmpty() && !QFileInfo::exists(named)) {
    app_.ui.message(QStringLiteral("El archivo no existe"));
    return nullptr;
  }
  const QString path = paths::absoluteFile(named);
  frmDoc* doc = path.isEmpty() ? nullptr : qobject_cast<frmDoc*>(FindOpenDocument(path));
  if (doc) {
    activate(doc);
  } else {
    const std::optional<EditorLanguage> fenix = app_.languages.find(QStringLiteral("Fenix"));
    doc = new frmDoc(*this, fenix ? &*fenix : nullptr);
    doc->assist().setWordLists(&app_.wordLists);
    doc->setLanguage(&documentLanguage());
    // The counter rises for every new window, loaded files included: open a file and then make a
    // new source, and it is called "Source 2".
    ++app_.sourceCounter;
    if (path.isEmpty()) {
      doc->setCaptionText(QStringLiteral("Source ") + QString::number(app_.sourceCounter));
    } else {
      QString reason;
      if (!doc->loadFile(path, &reason)) {
        // An empty window under the file's name would invite saving over it.
        delete doc;
        ShowError(path, reason);
        return nullptr;
      }
      doc->setCaptionText(paths::fileName(path));
      doc->setFilename(path);
      AddRecent(path);
    }
    doc->MakeCaption();
    // Its text first: the scan that its activation asks for waits for its first paint.
    if (area_->isVisible()) holdScansUntilPainted(*doc->Cs()->viewport());
    show(doc);
    connect(doc, &frmDoc::filenameChanged, this, [this] { watchOpenFiles(); });
    // Queued, so the link is followed after the editor has finished handling the click.
    connect(doc->Cs(), &CodeEditor::linkClicked, doc,
            [this, doc](int line, int column) { followGraphicLink(doc, line, column); }, Qt::QueuedConnection);
    watchOpenFiles();
    emit sourceDocumentOpened(doc);
  }
  // Also runs for an already open document, so reopening the project's main source still marks it.
  markIfMainSource(doc, path);
  return doc;
}

void Workspace::markIfMainSource(frmDoc* doc, const QString& path) {
  const cProject* project = app_.project.CurrentProject();
  if (!project || path.isEmpty()) return;
  if (paths::samePath(path, project->AbsolutePath(project->mainSource()))) setMainSource(doc);
}

void Workspace::OpenMap(const QString& given) {
  if (!given.isEmpty() && !QFileInfo::exists(given)) {
    app_.ui.message(QStringLiteral("El archivo no existe"));
    return;
  }
  const QString path = paths::absoluteFile(given);
  if (!path.isEmpty()) {
    if (DocumentWindow* open = FindOpenDocument(path)) {
      activate(open);
      return;
    }
  }
  // Built at start-up; built here should that step have failed.
  if (!app_.colourTables) app_.colourTables = std::make_unique<const ColourTables>();
  // propertySheet_ is optional; without it the map gets no property sheet.
  auto* map = new frmMap(*app_.colourTables, propertySheet_ ? propertySheet_() : nullptr);
  map->setWindowIcon(mainimagelist::icon(kMapImage));
  if (path.isEmpty()) {
    ++app_.mapCounter;
    map->setCaptionText(QStringLiteral("Map ") + QString::number(app_.mapCounter));
  } else {
    map->setCaptionText(paths::fileName(path));
    map->setFilename(path);
    // The error text is read before the map is deleted, and the message comes after.
    if (!map->open_map(path)) {
      const QString reason = map->loadError();
      delete map;
      ShowError(path, reason);
      return;
    }
    AddRecent(path);
  }
  map->MakeCaption();
  show(map);
}

void Workspace::openGraphicsWindow(const QString& given, const GraphicsLoader& load) {
  // An empty name does nothing here, unlike OpenMap, which makes a new untitled map.
  if (given.isEmpty()) return;
  if (!QFileInfo::exists(given)) {
    app_.ui.message(QStringLiteral("El archivo no existe"));
    return;
  }
  const QString path = paths::absoluteFile(given);
  if (DocumentWindow* open = FindOpenDocument(path)) {
    activate(open);
    return;
  }
  QString error;
  // The loader gives ownership of a new window, or null with error filled in; release() then hands
  // it to the area.
  std::unique_ptr<DocumentWindow> window = load(path, error);
  if (!window) {
    ShowError(path, error);
    return;
  }
  window->setWindowIcon(mainimagelist::icon(kMapImage));
  window->setCaptionText(paths::fileName(path));
  window->setFilename(path);
  window->MakeCaption();
  AddRecent(path);
  show(window.release());
}

void Workspace::OpenByExtension(const QString& path) {
  if (path.isEmpty()) {
    app_.ui.message(QStringLiteral("Filename not defined"));
    return;
  }
  // Lower-cased so that "MAIN.PRG" opens as a source like "main.prg".
  const QString extension = paths::extension(path).toLower();
  if (extension == QLatin1String("map")) {
    OpenMap(path);
  } else if (extension == QLatin1String("fpg")) {
    OpenFpg(path);
  } else if (extension == QLatin1String("fnt")) {
    OpenFont(path);
  } else if (extension == QLatin1String("prg") || extension == QLatin1String("h") || extension == QLatin1String("inc") ||
             extension == QLatin1String("txt")) {
    OpenSource(path, false);
  } else if (extension == QLatin1String("cvp")) {
    OpenProject(path, false);
  } else {
    app_.ui.message(QStringLiteral("File format not recognized!"));
  }
}

void Workspace::openDroppedFiles(const QList<QUrl>& files) {
  // Links that are not local files are skipped without a message.
  for (const QUrl& url : files)
    if (url.isLocalFile()) OpenByExtension(url.toLocalFile());
}

void Workspace::OpenHelpPage(QString page, QString caption, const QString& fallback) {
  if (caption.isEmpty()) caption = QStringLiteral("FENIX HELP");
  // Only an absolute path to a missing file falls back, and then the caption is reset too;
  // relative pages and URLs are passed on unchecked.
  if (paths::isAbsolute(page) && !QFileInfo::exists(page)) {
    caption = QStringLiteral("FENIX HELP");
    page = fallback;
  }
  auto* browser = new frmWebBrowser;
  browser->setCaptionText(caption);
  browser->MakeCaption();
  browser->setURL(page);
  show(browser);
}

const DocumentLanguage& Workspace::documentLanguage() {
  // Built once, from the language's symbols (or none) and the built-in functions; later changes to
  // app_.language do not rebuild it.
  if (!documentLanguage_)
    documentLanguage_ = std::make_shared<const DocumentLanguage>(
        app_.language ? app_.language->symbols : QStringList(), builtinFunctions_);
  return *documentLanguage_;
}

void Workspace::ShowError(const QString& text, const QString& detail) {
  // Shown as "text: detail", usually the file path and the reason it failed.
  app_.ui.message(text + QStringLiteral(": ") + detail, MsgIcon::Critical, MsgButtons::Ok, QStringLiteral("Error"));
}

bool Workspace::closeDocument(DocumentWindow* doc) {
  if (!doc) return false;
  auto* window = qobject_cast<QMdiSubWindow*>(doc->parentWidget());
  // Closing the sub-window, not just the widget, lets WA_DeleteOnClose remove the tab; false means
  // the document refused to close.
  return window ? window->close() : doc->close();
}

// ---- The main-source mark ----

bool Workspace::isMainSource(const frmDoc* doc) const { return doc && app_.mainSource == doc; }

void Workspace::recaptionSources() {
  for (frmDoc* doc : sourceDocuments()) doc->MakeCaption();
}

void Workspace::setMainSource(frmDoc* doc) {
  // The mark is cleared and every source recaptioned first, so the old holder loses its mark; only
  // then is the new one marked and recaptioned.
  app_.mainSource = nullptr;
  recaptionSources();
  app_.mainSource = doc;
  if (doc) doc->MakeCaption();
}

void Workspace::markMainSource() {
  frmDoc* doc = activeSource();
  if (!doc) return;
  setMainSource(doc);
  // The project stores the main source relative to itself.
  if (cProject* project = app_.project.CurrentProject()) project->setMainSource(project->makePathRelative(doc->filename()));
}

void Workspace::unmarkMainSource() {
  app_.mainSource = nullptr;
  if (DocumentWindow* doc = activeDocument()) doc->MakeCaption();
  if (cProject* project = app_.project.CurrentProject()) project->setMainSource(QString());
}

// ---- DocumentHost ----

void Workspace::sourceDocumentClosed(frmDoc* doc) {
  // Runs while the closing document is still listed, so it is left out of the watched files by
  // hand.
  if (app_.mainSource == doc) app_.mainSource = nullptr;
  if (lastActive_ == doc) lastActive_ = nullptr;
  watchOpenFiles(doc);
  const QList<frmDoc*> open = sourceDocuments();
  // The inspector is cleared when the closing document is the last source open.
  if (open.isEmpty() || (open.size() == 1 && open.first() == doc)) clearInspectorTree();
}

void Workspace::watchOpenFiles(const frmDoc* closing) {
  QStringList files;
  for (frmDoc* doc : sourceDocuments())
    if (doc != closing) files << doc->filename();
  // The whole list replaces what was watched before.
  watcher_->setFiles(files);
}

void Workspace::onWatchedFileChanged(const QString& file, bool contentEvent) {
  for (frmDoc* doc : sourceDocuments())
    if (paths::samePath(doc->filename(), file))
      doc->checkFileOnDisk(contentEvent ? FileOnDisk::Look::Thorough : FileOnDisk::Look::Quick);
}

void Workspace::onSubWindowActivated(QMdiSubWindow* window) {
  // Losing the focus to another program is no change of document.
  if (!window) return;
  DocumentWindow* doc = documentOf(window);
  // Activating the same document again tells nobody. lastActive_ goes null when its document is
  // deleted, so the previous one is only told when it still exists.
  if (doc == lastActive_) return;
  if (auto* previous = qobject_cast<frmDoc*>(lastActive_.data())) previous->deactivated();
  lastActive_ = doc;
  if (auto* source = qobject_cast<frmDoc*>(doc)) source->activated();
  // A document can be told through both checks when it is both a frmDoc and a PictureDocument.
  if (auto* picture = dynamic_cast<PictureDocument*>(doc)) picture->activated();
}
