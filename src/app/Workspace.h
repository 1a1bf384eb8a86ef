#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "editor/DocumentHost.h"
#include "editor/OpenDocumentTexts.h"

struct AppContext;
class DocumentWindow;
class FileChangeWatcher;
class QMdiSubWindow;
class cProject;
class frmDoc;
class frmMain;

// The documents and the project of the main window: opening and creating
// files and projects, looking up open windows, the main-source mark. Every
// command opens or looks up files through here.
class Workspace : public QObject, public DocumentHost, public OpenDocumentTexts {
  Q_OBJECT
 public:
  Workspace(AppContext& app, frmMain& window);

  // Projects. A project that cannot be saved stays open unless the user
  // chooses to close it without saving: CloseProject is then false.
  void OpenProject(const QString& path, bool isNew);
  bool CloseProject();

  // Documents.
  bool AnySourceOpen() const;
  // The open source or map window of a file; `path` is normalised in place.
  DocumentWindow* FindOpenDocument(QString& path) const;
  // Opens, creates (empty path) or activates a source document. With `ask`
  // the user first names a new file, which is created empty.
  frmDoc* OpenSource(QString& path, bool ask);
  void OpenMap(const QString& path);
  void OpenByExtension(const QString& path);
  void OpenHelpPage(QString page, QString caption, const QString& fallback);
  void ShowError(const QString& text, const QString& detail);

  QList<DocumentWindow*> documents() const;  // in window order
  QList<frmDoc*> sourceDocuments() const;
  DocumentWindow* activeDocument() const;
  frmDoc* activeSource() const;
  // Closes a document window (it may ask first); true when it closed.
  bool closeDocument(DocumentWindow* doc);
  // Brings a document window to the front.
  void activate(DocumentWindow* doc) { bringToFront(doc); }

  // The main-source mark.
  void markMainSource();
  void unmarkMainSource();
  void setMainSource(frmDoc* doc);

  // Rebuilds the project browser and the tracker panel from the open project.
  void refreshProjectViews();

  // The main window is closing as a whole: documents close without asking.
  void setShuttingDown(bool value) { shuttingDown_ = value; }

  // The text of an open source document, unsaved edits included.
  std::optional<QString> textOf(const QString& path) const override;

  // DocumentHost
  UserInterface& ui() override;
  bool isMainSource(const frmDoc* doc) const override;
  bool isShuttingDown() const override { return shuttingDown_; }
  void refreshTabs() override;
  void showEditMenu(const QPoint& globalPos) override;
  void sourceDocumentClosed(frmDoc* doc) override;
  void openDroppedFiles(const QList<QUrl>& files) override;
  bool HasSymbols(const QString& file) override;
  void ScanFile(const QString& file) override;
  bool IsInDeclarationSection(int line) override;

 private:
  QMdiSubWindow* show(DocumentWindow* doc);
  void bringToFront(DocumentWindow* doc);
  void onSubWindowActivated(QMdiSubWindow* window);
  void recaptionSources();
  void markIfMainSource(frmDoc* doc, const QString& path);
  void AddRecent(const QString& path);
  // Saves the open project; when that fails the user may still close it.
  bool saveProjectBeforeClosing();
  // Closes the open project (already saved), handing back the closed object.
  std::unique_ptr<cProject> takeClosedProject();
  void restoreProject(std::unique_ptr<cProject> previous);
  // Follows the files of the open source documents for outside changes.
  void watchOpenFiles(const frmDoc* closing = nullptr);
  void onWatchedFileChanged(const QString& file, bool contentEvent);

  AppContext& app_;
  frmMain& window_;
  bool shuttingDown_ = false;
  QPointer<DocumentWindow> lastActive_;
  FileChangeWatcher* watcher_;
};
