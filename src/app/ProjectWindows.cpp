/*
 * Holds the Project menu's windows for the main window: the project browser panel, the properties
 * dialog (either modal or one shared modeless window) and the add-file dialog. The add-file and
 * modal properties dialogs are run through replaceable runner functions. After the add-file dialog
 * closes, its answer becomes either a new source document or a list of existing files added to the
 * current project. Accepting the properties dialog records the project's settings with
 * TrustedProjects.
 */
#include "app/ProjectWindows.h"

#include <QApplication>
#include <QFileInfo>
#include <QStyle>

#include "app/AppContext.h"
#include "app/CommandDispatcher.h"
#include "app/CommandKeys.h"
#include "app/FileDialogFilter.h"
#include "app/TrustedProjects.h"
#include "app/Workspace.h"
#include "app/frmMain.h"
#include "editor/frmDoc.h"
#include "project/ui/Frm_project.h"
#include "project/ui/frmNew.h"
#include "project/ui/frmProjectBrowser.h"

namespace {

// Filter pairs of caption and pattern joined by '|'; qtFileDialogFilter turns them into Qt filters
// joined by ";;".
const char* const kAddFileFilter =
    "All Fenix Source Files (*.prg;*.inc;*.h)|*.prg;*.inc;*.h|Fenix Prg Files (*.prg)|*.prg|Include Files "
    "(*.inc)|*.inc|Header Files (*.h)|*.h|Map Files (*.map)|*.MAP|Sound Files (*.wav)|*.wav|Music Files "
    "(*.ogg)|*.ogg|Module Files (*.mod;*.it;*.x3m;*.mid)|*.MOD|All Files (*.*)|*.*";

// These captions are also what the dialog hands back as the chosen kind, and addNewFile compares
// against them.
const char* const kNewSource = "PRG source";
const char* const kNewMap = "MAP image";

// ImgListDialog: the large pictures of the new-file kinds.
QList<QIcon> dialogImages() {
  // Each theme icon falls back to a standard style icon when the theme has none.
  QStyle* style = QApplication::style();
  return {QIcon::fromTheme(QStringLiteral("text-x-script"), style->standardIcon(QStyle::SP_FileIcon)),
          QIcon::fromTheme(QStringLiteral("image-x-generic"), style->standardIcon(QStyle::SP_FileIcon)),
          QIcon::fromTheme(QStringLiteral("folder-development"), style->standardIcon(QStyle::SP_DirIcon))};
}

}  // namespace

ProjectWindows::ProjectWindows(frmMain& window, Workspace& workspace, AppContext& app)
    : QObject(&window),
      window_(window),
      workspace_(workspace),
      app_(app),
      browser_(new frmProjectBrowser(app.project, app.ui, &window)),
      addFileRunner_([](frmNew& dialog) { dialog.exec(); }),
      propertiesRunner_([](Frm_project& dialog) { dialog.exec(); }) {
  connect(browser_, &frmProjectBrowser::addFileRequested, this, &ProjectWindows::mnuProjectAddFile);
  connect(browser_, &frmProjectBrowser::openRequested, &workspace_, &Workspace::OpenByExtension);
}

void ProjectWindows::registerCommands(CommandDispatcher& commands) {
  commands.add(QString::fromLatin1(cmd::mnuProjectAddFile), [this] { mnuProjectAddFile(); });
  commands.add(QString::fromLatin1(cmd::mnuProjectProperties), [this] {
    // The menu command only opens the modeless window, and only when a project is open.
    if (app_.project.CurrentProject()) openProjectProperties(false);
  });
}

void ProjectWindows::openProjectProperties(bool modal) {
  if (!app_.project.CurrentProject()) return;
  if (modal) {
    // A fresh modal dialog each time, destroyed when this function returns.
    Frm_project dialog(app_.project, app_.ui, &window_);
    trustWhatIsSetIn(dialog);
    dialog.LoadConf();
    dialog.SaveConf();
    propertiesRunner_(dialog);
    return;
  }
  // One properties window at a time: asking again brings it to the front.
  if (!properties_) {
    properties_ = new Frm_project(app_.project, app_.ui, &window_);
    properties_->setAttribute(Qt::WA_DeleteOnClose);
    trustWhatIsSetIn(*properties_);
    properties_->LoadConf();
  }
  properties_->show();
  properties_->raise();
  properties_->activateWindow();
}

// A Fenix folder or compilation folder the user sets here is theirs: the
// project's compile never asks about it.
void ProjectWindows::trustWhatIsSetIn(Frm_project& dialog) {
  // The project is looked up when the dialog is accepted, not when it was opened.
  connect(&dialog, &QDialog::accepted, this, [this] {
    if (const cProject* project = app_.project.CurrentProject()) TrustedProjects().addEverythingOf(*project);
  });
}

void ProjectWindows::mnuProjectAddFile() {
  cProject* project = app_.project.CurrentProject();
  if (!project) return;
  frmNew dialog(&window_);
  dialog.setShowNew(true);
  // The number is the index into the image list from dialogImages: 0 is the script icon, 1 the
  // image icon.
  dialog.AddNewType(QString::fromLatin1(kNewSource), 0);
  dialog.AddNewType(QString::fromLatin1(kNewMap), 1);
  dialog.setNewImageList(dialogImages());
  dialog.setChooser({project->projectFolder(), qtFileDialogFilter(QString::fromLatin1(kAddFileFilter)).split(";;"),
                     QStringLiteral("prg")});
  dialog.load();
  addFileRunner_(dialog);
  // A cancelled dialog adds nothing.
  if (dialog.Cancelled()) return;
  if (dialog.IsNew())
    addNewFile(dialog.filename());
  else
    addExistingFiles(dialog.filenames());
}

void ProjectWindows::addNewFile(const QString& kind) {
  // A new map only shows a message and adds no file.
  if (kind == QLatin1String(kNewMap)) {
    app_.ui.message(QStringLiteral("No implementado todavia"));
    return;
  }
  if (kind != QLatin1String(kNewSource)) return;
  QString path;
  const frmDoc* doc = workspace_.OpenSource(path, true);
  // The new document's file is added only when both the document and a project exist.
  if (cProject* project = app_.project.CurrentProject(); doc && project) project->AddFile(doc->filename(), true);
}

void ProjectWindows::addExistingFiles(const QStringList& files) {
  for (const QString& file : files) {
    // The project is fetched again for each file.
    cProject* project = app_.project.CurrentProject();
    // A file gone since it was chosen is skipped.
    if (project && QFileInfo(file).isFile()) project->AddFile(file, true);
  }
}
