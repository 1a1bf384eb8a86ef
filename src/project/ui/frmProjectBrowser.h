#pragma once

#include <QWidget>

#include "project/ProjectBrowserTree.h"

class ProjectModel;
class QStandardItem;
class QStandardItemModel;
class QToolButton;
class QTreeView;
class UserInterface;

// The "Project Browser" panel: the open project's files as a tree, by their
// folders (path view) or by the browser's categories, with a small toolbar
// to add, remove and refresh. It follows the project model by itself,
// updating its rows in place, so expanded folders and the selection stay as
// the user left them; a double click asks for the file to be opened.
class frmProjectBrowser : public QWidget {
  Q_OBJECT
 public:
  frmProjectBrowser(ProjectModel& project, UserInterface& ui, QWidget* parent = nullptr);

  // Brings the tree up to the open project in the current view: rows that
  // stay keep their state, new ones come expanded.
  void RefreshTree();

  BrowserView view() const { return view_; }
  void setView(BrowserView view);

  QTreeView* tree() const { return tree_; }
  // The node under the selection (null when none).
  const BrowserNode* selectedNode() const;

  // The toolbar's Remove: asks, then takes the selected file out of the
  // project (never off the disk).
  void removeSelected();

 signals:
  // The toolbar's Add, with a project open.
  void addFileRequested();
  // A file node was double-clicked: its absolute path.
  void openRequested(const QString& path);

 private:
  void buildToolbar();
  // A new project or view: nothing of the old tree is kept.
  void rebuildTree();
  // The rows under `parent` become the nodes `wanted`, in order.
  void updateRows(QStandardItem* parent, const QList<int>& wanted);
  void onDoubleClick(const QModelIndex& index);
  const BrowserNode* nodeAt(const QModelIndex& index) const;

  ProjectModel& project_;
  UserInterface& ui_;
  BrowserView view_ = BrowserView::Path;
  QList<BrowserNode> nodes_;
  QStandardItemModel* model_;
  QTreeView* tree_;
  QToolButton* viewButton_ = nullptr;
};
