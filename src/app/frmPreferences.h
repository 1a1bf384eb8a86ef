#pragma once

#include <QDialog>
#include <QTimer>

struct AppContext;
struct PreferenceSettings;
class FenixBanner;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTreeWidget;

// frmPreferences: the application settings of Config.ini on three pages
// (appearance, compilation, file associations). Modeless. It reads every
// value when it opens; OK writes them all and changes the associations,
// Cancel writes nothing. Under the Fenix path it shows which compiler that
// path gives (the folder's, else the one on PATH) and the compiler's banner.
class frmPreferences : public QDialog {
  Q_OBJECT
 public:
  explicit frmPreferences(AppContext& app, QWidget* parent = nullptr);

  QTabWidget* tabs() const { return tabs_; }
  // "Compiler: PATH" and the compiler's first line, or why there is none.
  QLabel* compilerLabel() const { return lblCompiler_; }

  // OK: writes the settings, applies the associations, closes.
  void cmdOK_Click();

 private:
  QWidget* makeBanner();
  QWidget* makeAppearancePage();
  QWidget* makeCompilationPage();
  QWidget* makeAssociationPage();
  void chooseFenixFolder();
  void showCompiler();
  void showBanner(const QString& program, bool ran, const QString& text);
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
  QLabel* lblCompiler_ = nullptr;
  FenixBanner* banner_ = nullptr;
  QString shownCompiler_;
  QTimer compilerLookup_;
  QCheckBox* chkDebug_ = nullptr;
  QCheckBox* chkFilter_ = nullptr;
  QCheckBox* chkDoubleBuffer_ = nullptr;
  QCheckBox* chkSaveOnExecute_ = nullptr;
  QCheckBox* chkCheckAsYouType_ = nullptr;
  QCheckBox* chkReopenLastSession_ = nullptr;
  QTreeWidget* fileTypes_ = nullptr;
  QCheckBox* chkDcb_ = nullptr;
  QCheckBox* chkAskRegister_ = nullptr;
};
