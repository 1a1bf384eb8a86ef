#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "project/ui/Frm_project.h"

class CommandDispatcher;
class QIcon;
class Workspace;
class frmMain;
class frmNew;
class frmProjectBrowser;
struct AppContext;

// The project's windows in the main window: the "Project Browser" panel,
// the project properties dialog and the add-file dialog, with the Project
// menu commands that open them.
class ProjectWindows : public QObject {
  Q_OBJECT
 public:
  // Runs a modal dialog; tests replace it to answer without a real one.
  using AddFileDialogRunner = std::function<void(frmNew&)>;
  using PropertiesDialogRunner = std::function<void(Frm_project&)>;

  ProjectWindows(frmMain& window, Workspace& workspace, AppContext& app);

  frmProjectBrowser* browser() const { return browser_; }
  void registerCommands(CommandDispatcher& commands);

  // Modal after a new project; otherwise shown beside the main window.
  void openProjectProperties(bool modal);
  Frm_project* openPropertiesDialog() const { return properties_; }
  // Adds new or existing files to the open project through the "Open" dialog.
  void mnuProjectAddFile();

  void setAddFileDialogRunner(AddFileDialogRunner runner) { addFileRunner_ = std::move(runner); }
  void setPropertiesDialogRunner(PropertiesDialogRunner runner) { propertiesRunner_ = std::move(runner); }

 private:
  void trustWhatIsSetIn(Frm_project& dialog);
  void addNewFile(const QString& kind);
  void addExistingFiles(const QStringList& files);

  frmMain& window_;
  Workspace& workspace_;
  AppContext& app_;
  frmProjectBrowser* browser_;
  QPointer<Frm_project> properties_;
  AddFileDialogRunner addFileRunner_;
  PropertiesDialogRunner propertiesRunner_;
};
