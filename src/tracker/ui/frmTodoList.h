#pragma once

#include <QHash>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "tracker/ui/TrackerDialogs.h"

class ProjectModel;
class QAction;
class QLabel;
class QMenu;
class QStackedWidget;
class QTabBar;
class QTableView;
class TrackerItemDelegate;
class TrackerItemModel;
class UserInterface;
class cProject;
class cTracker;
class cTrackerItem;

// The "Vesko Tracker" panel: one tab per tracker of the open project and
// the items of the active tracker in a sortable table. It works on the
// project's own objects; every change it makes is told to the project, and
// every change told to the project refills it.
class frmTodoList : public QWidget {
  Q_OBJECT
 public:
  frmTodoList(ProjectModel& model, UserInterface& ui, QWidget* parent = nullptr);
  ~frmTodoList() override;

  // Re-reads the open project, keeping the tab of the tracker shown.
  void Update();
  // Rebuilds the tabs, keeping the selected tracker by ID.
  void RefreshTabs();
  bool ShowTabs() const { return showTabs_; }
  void setShowTabs(bool show);
  bool showHidden() const { return showHidden_; }
  void setShowHidden(bool show);

  // The active tracker and the item handed to the item editor (null when none).
  cTracker* AT() const;
  cTrackerItem* ai() const;
  // Makes `tracker` the active one and refills the table.
  void showTracker(cTracker& tracker);
  bool isEmptyStateShown() const;

  // The commands, as the menu, keys and mouse run them.
  void addItem();
  void editItem();
  void deleteItem();
  void toggleClosed(int row);
  void openTrackerManager();
  void openDeveloperList();
  // The context menu as it would open now; runMenuEntry does what choosing
  // one of its entries does.
  std::unique_ptr<QMenu> contextMenu();
  void runMenuEntry(const QAction& entry);

  void setDialogRunner(DialogRunner runner) { runDialog_ = std::move(runner); }
  QTableView& table() const { return *table_; }
  QTabBar& tabs() const { return *tabs_; }
  TrackerItemModel& model() const { return *model_; }
  // The selected table row, or -1.
  int selectedRow() const;
  void selectRow(int row);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  cProject* project() const;
  void buildTable();
  QWidget* buildEmptyState();
  void setEmptyState(bool empty);
  void fillRows(cTracker& tracker);
  void updateHeaderIcons(const cTracker& tracker);
  void applyRowHeights();
  void expandSelectedRow();
  int fittedHeight(int row);
  void onHeaderClicked(int section);
  void onCellActivated(int row, int column);
  void popUpContextMenu();
  void noteChanged();
  void fillVisibleColumnsMenu(QMenu& menu, const cTracker* tracker);
  void fillShowTrackerMenu(QMenu& menu);

  ProjectModel& projectModel_;
  UserInterface& ui_;
  DialogRunner runDialog_ = execDialogs();
  QStackedWidget* pages_ = nullptr;
  QWidget* contentPage_ = nullptr;
  QWidget* blankPage_ = nullptr;
  QWidget* emptyPage_ = nullptr;
  QTableView* table_ = nullptr;
  TrackerItemModel* model_ = nullptr;
  TrackerItemDelegate* delegate_ = nullptr;
  QTabBar* tabs_ = nullptr;
  QString atKey_;           // key of the active tracker in the project
  QString shownName_;       // name of the tracker the table shows
  int32_t aiId_ = -1;       // ID of the item handed to the item editor
  int expandedRow_ = -1;    // the row auto-expand made tall
  bool refilling_ = false;
  bool sortingOnly_ = false;
  QHash<int32_t, int> fittedHeights_;  // by item ID, for the widths the table has now
  QTimer heightsTimer_;
  bool showTabs_ = true;
  bool showHidden_ = false;
  bool noTrackers_ = false;
};
