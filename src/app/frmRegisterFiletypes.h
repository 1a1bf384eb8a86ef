#pragma once

#include <QDialog>

class FileAssociations;
class QCheckBox;
class QTreeWidget;
class UserInterface;

// The start-up offer to associate the program's file types, shown when one
// is missing and the user has not said "Don't ask anymore.".
class frmRegisterFiletypes : public QDialog {
  Q_OBJECT
 public:
  // `configFile`: Config.ini, for the Fenix folder and the don't-ask setting.
  frmRegisterFiletypes(FileAssociations& associations, UserInterface& ui, QString configFile,
                       QWidget* parent = nullptr);

  QTreeWidget* tree() const { return tvTypes_; }
  QCheckBox* dcbBox() const { return chkDcb_; }
  QCheckBox* dontAskBox() const { return chkDontAsk_; }

  // "&Register Selected": applies the ticks, then closes.
  void registerSelected();
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  FileAssociations& associations_;
  UserInterface& ui_;
  QString configFile_;
  QTreeWidget* tvTypes_ = nullptr;
  QCheckBox* chkDcb_ = nullptr;
  QCheckBox* chkDontAsk_ = nullptr;
};
