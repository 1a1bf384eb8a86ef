/*
 * Declares the tracker manager dialog, which keeps references to the project and the user
 * interface, its own working copy of the trackers, and the key of the selected one. Public methods
 * let callers run the button and field actions directly and reach each widget through reference
 * accessors. The private build functions make the pages that the constructor puts together.
 */
#pragma once

#include <QDialog>

#include "tracker/cTrackerCollection.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class TrackerIconStrip;
class UserInterface;
class cProject;

// "Tracker Manager": creates, renames, deletes and configures the project's
// trackers. It edits a working copy and writes it back only on Apply or OK.
class frmTrackerManager : public QDialog {
  Q_OBJECT
 public:
  // Opens on the tracker named `activeName` (the panel's active tracker).
  frmTrackerManager(cProject& project, const QString& activeName, UserInterface& ui, QWidget* parent = nullptr);

  const cTrackerCollection& workingCopy() const { return copy_; }
  cTracker* currentTracker() const;
  bool isEmptyStateShown() const;

  // What the buttons and the boxes do when they are pressed or left.
  void addTracker();
  void deleteTracker();
  void apply();
  void commitName();
  void commitDescription();
  void commitDays();

  // Each accessor dereferences a pointer the constructor fills, so they are valid from
  // construction on.
  QComboBox& trackerList() const { return *trackerList_; }
  QLineEdit& nameBox() const { return *name_; }
  QLineEdit& descriptionBox() const { return *description_; }
  QLineEdit& daysBox() const { return *days_; }
  QCheckBox& showDescriptionBox() const { return *showDescription_; }
  QCheckBox& autoExpandBox() const { return *autoExpand_; }
  QCheckBox& colorByPriorityBox() const { return *colorByPriority_; }
  QCheckBox& colorOldBox() const { return *colorOld_; }
  QListWidget& columnList() const { return *columns_; }
  TrackerIconStrip& iconStrip() const { return *icons_; }
  QPushButton& deleteButton() const { return *delete_; }
  QPushButton& copyButton() const { return *copy_button_; }

 private:
  QWidget* buildGeneralPage();
  QWidget* buildBehaviorPage();
  QWidget* buildColumnsPage();
  QWidget* buildEmptyState();
  void fillTrackerList(const QString& selectKey);
  void loadTracker();
  void setEmptyState(bool empty);
  void refuseField(QLineEdit& box, const QString& message, const QString& title, const QString& previous);

  // Held by reference: the dialog must not outlive the project or the ui it was given.
  cProject& project_;
  UserInterface& ui_;
  // All edits land here until apply().
  cTrackerCollection copy_;
  // Key of the tracker the pages show; empty when there is none, which makes currentTracker()
  // null.
  QString currentKey_;
  // Set during loadTracker so the widgets' change handlers do not write into the tracker.
  bool loading_ = false;
  // Set while refuseField shows its message, so the editingFinished caused by the lost focus is
  // ignored.
  bool refusing_ = false;
  QStackedWidget* pages_ = nullptr;
  QWidget* tabsPage_ = nullptr;
  QWidget* emptyPage_ = nullptr;
  QComboBox* trackerList_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLineEdit* description_ = nullptr;
  QLineEdit* days_ = nullptr;
  QCheckBox* showDescription_ = nullptr;
  QCheckBox* autoExpand_ = nullptr;
  QCheckBox* colorByPriority_ = nullptr;
  QCheckBox* colorOld_ = nullptr;
  QListWidget* columns_ = nullptr;
  TrackerIconStrip* icons_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* copy_button_ = nullptr;
};
