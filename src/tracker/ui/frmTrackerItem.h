#pragma once

#include <QDialog>

#include "tracker/ui/TrackerDialogs.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSlider;
class cProject;
class cTracker;
class cTrackerItem;

// "Tracker item": edits one item of the active tracker field by field. It
// writes only on OK; a new item (already added by the panel) is taken out
// of the tracker again when the dialog is left any other way.
class frmTrackerItem : public QDialog {
  Q_OBJECT
 public:
  frmTrackerItem(cProject& project, cTracker& tracker, cTrackerItem& item, bool bIsNew, DialogRunner runDialog,
                 QWidget* parent = nullptr);

  void done(int result) override;

  QLineEdit& summary() const { return *summary_; }
  QPlainTextEdit& description() const { return *description_; }
  QComboBox& category() const { return *category_; }
  QComboBox& module() const { return *module_; }
  QComboBox& priority() const { return *priority_; }
  QComboBox& assignedTo() const { return *assignedTo_; }
  QComboBox& submittedBy() const { return *submittedBy_; }
  QCheckBox& locked() const { return *locked_; }
  QCheckBox& hidden() const { return *hidden_; }
  QCheckBox& closed() const { return *closed_; }
  QSlider& completed() const { return *completed_; }
  QLabel& completedLabel() const { return *completedLabel_; }
  QLabel& dateLabel(int which) const { return *dates_[which]; }  // 0 created, 1 modified, 2 closed

  // What the edit icons do.
  void editCategories();
  void editDevelopers();

 private:
  QWidget* buildGeneralPage();
  void fillCategories(const QString& choice);
  void fillDevelopers(QComboBox& list, const QString& choice);
  void showItem();
  void storeItem();

  cProject& project_;
  cTracker& tracker_;
  cTrackerItem& item_;
  bool bIsNew_;
  DialogRunner runDialog_;
  QLineEdit* summary_ = nullptr;
  QPlainTextEdit* description_ = nullptr;
  QComboBox* category_ = nullptr;
  QComboBox* module_ = nullptr;
  QComboBox* priority_ = nullptr;
  QComboBox* assignedTo_ = nullptr;
  QComboBox* submittedBy_ = nullptr;
  QCheckBox* locked_ = nullptr;
  QCheckBox* hidden_ = nullptr;
  QCheckBox* closed_ = nullptr;
  QSlider* completed_ = nullptr;
  QLabel* completedLabel_ = nullptr;
  QLabel* dates_[3] = {};
};
