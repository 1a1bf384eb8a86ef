#pragma once

#include <QDialog>

struct AppContext;
struct PreferenceSettings;
class QCheckBox;
class QLineEdit;
class QTabWidget;
class QTreeWidget;

// frmPreferences: the application settings of Config.ini on three pages
// (appearance, compilation, file associations). Modeless. It reads every
// value when it opens; OK writes them all and changes the associations,
// Cancel writes nothing.
class frmPreferences : public QDialog {
  Q_OBJECT
 public:
  explicit frmPreferences(AppContext& app, QWidget* parent = nullptr);

  QTabWidget* tabs() const { return tabs_; }

  // OK: writes the settings, applies the associations, closes.
  void cmdOK_Click();

 private:
  QWidget* makeBanner();
  QWidget* makeAppearancePage();
  QWidget* makeCompilationPage();
  QWidget* makeAssociationPage();
  void chooseFenixFolder();
  void showSettings(const PreferenceSettings& settings);
  PreferenceSettings shownSettings() const;
  void writeSettings();
  void applyTypeAssociations();
  void applyDcbAssociation();

  AppContext& app_;
  QTabWidget* tabs_ = nullptr;
  QCheckBox* chkXPStyle_ = nullptr;
  QCheckBox* chkBitmapBacks_ = nullptr;
  QLineEdit* txtFenixPath_ = nullptr;
  QCheckBox* chkDebug_ = nullptr;
  QCheckBox* chkFilter_ = nullptr;
  QCheckBox* chkDoubleBuffer_ = nullptr;
  QCheckBox* chkSaveOnExecute_ = nullptr;
  QTreeWidget* fileTypes_ = nullptr;
  QCheckBox* chkDcb_ = nullptr;
  QCheckBox* chkAskRegister_ = nullptr;
};
