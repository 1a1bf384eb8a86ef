#pragma once

#include <QDialog>
#include <QPointer>

class ProjectModel;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QTabWidget;
class UserInterface;
class cProject;

// "Project properties": the open project's name, compilation folder, main
// program, own Fenix folder and compiler arguments. It edits the project in
// memory; the values reach the disk with the project's next save.
class Frm_project : public QDialog {
  Q_OBJECT
 public:
  Frm_project(ProjectModel& project, UserInterface& ui, QWidget* parent = nullptr);

  // Fills every field from the open project.
  void LoadConf();
  // Stores every field, as typed, into the project the fields came from.
  void SaveConf();

  QTabWidget* tabs() const { return tabs_; }
  QLineEdit* txtName() const { return txtName_; }
  QLineEdit* txtCompilationDir() const { return txtCompilationDir_; }
  QLineEdit* txtMainPRG() const { return txtMainPRG_; }
  QCheckBox* chkEspecificFenix() const { return chkEspecificFenix_; }
  QGroupBox* fenixPathFrame() const { return fenixPath_; }
  QLineEdit* txtFenixPath() const { return txtFenixPath_; }
  QLineEdit* txtParameters() const { return txtParameters_; }

  // The "..." buttons.
  void chooseCompilationDir();
  void chooseFenixPath();
  void chooseMainPRG();

  void accept() override;

 private:
  QWidget* buildGeneralPage();
  QWidget* buildCompilationPage();
  void chooseFolderInto(QLineEdit* field);

  ProjectModel& project_;
  UserInterface& ui_;
  // The project the fields were loaded from; another one is never written.
  cProject* loaded_ = nullptr;
  QTabWidget* tabs_;
  QLineEdit* txtName_;
  QLineEdit* txtCompilationDir_;
  QLineEdit* txtMainPRG_;
  QCheckBox* chkEspecificFenix_;
  QGroupBox* fenixPath_;
  QLineEdit* txtFenixPath_;
  QLineEdit* txtParameters_;
};
