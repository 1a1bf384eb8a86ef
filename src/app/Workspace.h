#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

#include "editor/ui/DocumentHost.h"
#include "language/OpenDocumentTexts.h"
#include "props/ui/frmProperties.h"
#include "inspector/ScannerHost.h"
#include "language/FunctionPrototypeFile.h"
#include "project/RecentFiles.h"

class DocumentLanguage;

struct AppContext;
class DocumentWindow;
class QMdiArea;
class FileChangeWatcher;
class IdeProjectSideFiles;
class QMdiSubWindow;
class QTimer;
class QWidget;
class cProject;
class frmDoc;
class frmMap;
class PictureDocument;

// The documents and the project of the main window: the document area (its
// tabs and their menu), opening and creating files and projects, looking up
// open windows, the main-source mark. Every command opens or looks up files
// through here. It knows nothing of the main window: what the window must do
// is told by signals, and the open project by the ProjectModel's signals.
// It also answers the program inspector's questions about open documents
// (WorkspaceInspector.cpp).
class Workspace : public QObject, public DocumentHost, public ScannerHost {
  Q_OBJECT
 public:
  // The document area is made as a child of `window`, which places it.
  // With a language definition loaded it makes the program inspector.
  Workspace(AppContext& app, QWidget& window);
  ~Workspace() override;

  QMdiArea* documentArea() const { return area_; }

  // Projects. A project that cannot be saved stays open unless the user
  // chooses to close it without saving: CloseProject is then false.
  void OpenProject(const QString& path, bool isNew);
  bool CloseProject();
  // Reads the open project's files again, dropping what it holds in memory
  // (another program changed them); documents stay open.
  void ReloadProject();

  // Documents.
  bool AnySourceOpen() const;
  // The open source or map window of a file.
  DocumentWindow* FindOpenDocument(const QString& path) const;
  // Opens, creates (empty path) or activates a source document. With `ask`
  // the user names a new file instead, which is created empty.
  frmDoc* OpenSource(const QString& path, bool ask);
  // Opens or activates a map window, or makes an untitled one. A map that
  // cannot be read is reported as "path: reason" and no window stays.
  void OpenMap(const QString& path);
  // Opens or activates an FPG collection or a font window
  // (WorkspaceGraphics.cpp). A file that cannot be read at all is reported
  // as "path: reason"; a damaged one opens with its problems shown.
  void OpenFpg(const QString& path);
  void OpenFont(const QString& path);
  void OpenByExtension(const QString& path);
  // Opens local files by their kind, in the given order; other URLs are ignored.
  void openDroppedFiles(const QList<QUrl>& files) override;
  void OpenHelpPage(QString page, QString caption, const QString& fallback) override;
  void ShowError(const QString& text, const QString& detail);

  QList<DocumentWindow*> documents() const;  // in window order
  QList<frmDoc*> sourceDocuments() const;
  DocumentWindow* activeDocument() const;
  frmDoc* activeSource() const;
  frmMap* activeMap() const;
  // The active map, FPG or font window: what the map toolbar acts on.
  PictureDocument* activePicture() const;
  // The Properties panel, where the active map shows its properties.
  // Made on first use: a map asks for it when opened.
  void setPropertySheet(std::function<frmProperties*()> sheet) { propertySheet_ = std::move(sheet); }
  // Closes a document window (it may ask first); true when it closed.
  bool closeDocument(DocumentWindow* doc);
  // Brings a document window to the front.
  void activate(DocumentWindow* doc);

  // The main-source mark.
  void markMainSource();
  void unmarkMainSource();
  void setMainSource(frmDoc* doc);

  // The main window is closing as a whole: documents close without asking.
  void setShuttingDown(bool value) { shuttingDown_ = value; }

  // The text of an open source document, unsaved edits included.
  std::optional<QString> textOf(const QString& path) const override;

  // DocumentHost
  UserInterface& ui() override;
  bool isMainSource(const frmDoc* doc) const override;
  bool isShuttingDown() const override { return shuttingDown_; }
  void showEditMenu(const QPoint& globalPos) override { emit editMenuRequested(globalPos); }
  void sourceDocumentClosed(frmDoc* doc) override;
  bool HasSymbols(const QString& file) override;
  void ScanFile(const QString& file) override;
  void refreshActiveProgram() override;
  // Scans asked for until `window` first paints wait, the last one runs
  // then (once every window held for has painted): a program opened at
  // start-up, or a document just opened, would otherwise delay its first frame.
  void holdScansUntilPainted(QWidget& window);
  // A scan reads its program a slice at a time between the window's events;
  // the tree and the word lists change when it ends, and a scan asked for
  // meanwhile runs after it. Readers of the symbol store end them first
  // (finishScans), or scan and wait for the end (scanNow).
  void finishScans();
  void scanNow(const QString& file);
  // Completion's built-in function names (Help/functions.lan), until the
  // first scan: read when asked, so that start-up can put it off.
  void readBuiltinFunctions();

  // ScannerHost
  std::optional<bool> mustRefresh(const QString& path) const override;
  void fileScanned(const QString& path) override;
  void scanProblem(const QString& text) override;
  const cProject* CurrentProject() const override;
  void setStatusText(const QString& text) override;

  // Opens the file of an inspector node's declaration and marks its line;
  // nothing for kinds without one or a declaration no longer found.
  void openDeclaration(const QString& key);
  // Ctrl+click in a source: a string literal naming a graphics file that
  // exists relative to the program's folder opens it.
  void followGraphicLink(const frmDoc* doc, int line, int column);

 signals:
  // A document asks for the Edit menu as its context menu.
  void editMenuRequested(const QPoint& globalPos);
  // A document tab was right-clicked (its document is now the active one).
  void tabMenuRequested(const QPoint& globalPos);
  // The inspector's tree and word lists were rebuilt (or emptied).
  void programTreeChanged();
  // What a scan shows in the status bar while it reads; empty when done.
  void statusTextChanged(const QString& text);
  // A new source document window was opened (and shown).
  void sourceDocumentOpened(frmDoc* doc);

 private:
  void setUpDocumentArea();
  QMdiSubWindow* show(DocumentWindow* doc);
  void onSubWindowActivated(QMdiSubWindow* window);
  void activateSubWindow(QMdiSubWindow* window);
  void recaptionSources();
  void markIfMainSource(frmDoc* doc, const QString& path);
  void AddRecent(const QString& path, int kind = RECENTYPE::rtFile);
  // Saves the open project; when that fails the user may still close it.
  bool saveProjectBeforeClosing();
  // Closes the open project (already saved), handing back the closed object.
  std::unique_ptr<cProject> takeClosedProject();
  // Opens the project at `path` in place of the open one, which is already
  // saved or to be dropped; it comes back when the new one cannot be read.
  void openProjectInstead(const QString& path, bool isNew);
  // Follows the files of the open source documents for outside changes.
  void watchOpenFiles(const frmDoc* closing = nullptr);
  void onWatchedFileChanged(const QString& file, bool contentEvent);
  void setUpInspector();
  void clearInspectorTree();
  void noteMarkedDocuments();
  void startScan(const QString& file);
  void continueScan();
  void scanEnded();
  // The folder a program's relative file names start from: the main
  // source's when the project has one, else the document's own.
  QString programFolderOf(const frmDoc* doc) const;
  // What opening any graphics file by name shares: the window of a file
  // already open comes to the front; else `load` makes a window and reads
  // the file into it, or says why it cannot (reported as "path: reason").
  using GraphicsLoader = std::function<std::unique_ptr<DocumentWindow>(const QString& path, QString& error)>;
  void openGraphicsWindow(const QString& given, const GraphicsLoader& load);
  // What the source documents know of Fenix, built at the first document.
  const DocumentLanguage& documentLanguage();

  AppContext& app_;
  QMdiArea* area_;
  bool shuttingDown_ = false;
  QPointer<DocumentWindow> lastActive_;
  std::function<frmProperties*()> propertySheet_;
  FileChangeWatcher* watcher_;
  std::unique_ptr<IdeProjectSideFiles> sideFiles_;
  bool scanning_ = false;
  int scansHeld_ = 0;  // windows still to paint
  QString heldScan_;
  QTimer* scanSlices_;
  QString queuedScan_;  // asked for while a scan runs
  // Documents marked for a rescan when a scan was asked for (a document
  // takes its mark back as it asks), for the next scan, and for the scan
  // under way.
  QSet<QString> markedAtRequest_;
  QSet<QString> markedForScan_;
  // Each open document's text revision when the scan under way took its text.
  mutable QHash<QString, int> revisionRead_;
  // Help/functions.lan: the inspector's built-in function names and the call tips' prototypes.
  FunctionPrototypeFile builtinFunctions_;
  // What the running scan could not read, shown once it ends.
  QString scanNote_;
  std::shared_ptr<const DocumentLanguage> documentLanguage_;
};
