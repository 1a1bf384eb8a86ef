/*
 * Shows the current project as a tree, filled into a QStandardItemModel from the flat BrowserNode
 * list that buildBrowserTree returns, where nodes name their children by index. Each item stores
 * its node's index into nodes_ and its key. projectChanged and a change of view clear the model
 * and rebuild it. filesChanged, settingsChanged and Refresh update rows in place by key, so
 * existing rows keep their expansion. The toolbar emits addFileRequested, removes the selected
 * file after a question, and switches between path and category views. A double-click on a file
 * emits openRequested with its absolute path.
 */
#include "project/ui/frmProjectBrowser.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "base/UserInterface.h"
#include "project/ProjectModel.h"
#include "project/ui/BrowserImages.h"

namespace {

// The node index is valid only until the next refresh replaces nodes_. The key is what identifies
// a row from one refresh to the next.
constexpr int kNodeRole = Qt::UserRole + 1;
constexpr int kKeyRole = Qt::UserRole + 2;

// The tooltip text doubles as the action's text.
QAction* addButton(QToolBar* bar, const char* key, int image, const char* tooltip) {
  QAction* action = bar->addAction(browserimages::icon(image), QString::fromLatin1(tooltip));
  action->setObjectName(QString::fromLatin1(key));
  action->setToolTip(QString::fromLatin1(tooltip));
  return action;
}

// Unchanged values are not set again: the view repaints only what changed.
void showNode(QStandardItem& item, const BrowserNode& node, int index) {
  // browserimages::icon returns the same cached icon for an index, so equal cache keys mean the
  // image did not change. Files show their key as tooltip; other nodes show their text.
  if (item.text() != node.text) item.setText(node.text);
  const QIcon icon = browserimages::icon(node.image);
  if (item.icon().cacheKey() != icon.cacheKey()) item.setIcon(icon);
  const QString tip = node.isFile ? node.key : node.text;
  if (item.toolTip() != tip) item.setToolTip(tip);
  if (item.font().bold() != node.bold) {
    QFont font = item.font();
    font.setBold(node.bold);
    item.setFont(font);
  }
  // This is always set, because the same row may map to a different index in the new nodes_.
  item.setData(index, kNodeRole);
}

QStandardItem* newItem(const BrowserNode& node, int index) {
  auto* item = new QStandardItem;
  item->setEditable(false);
  // The key is set only when the item is created; updateRows matches rows by it afterwards.
  item->setData(node.key, kKeyRole);
  showNode(*item, node, index);
  return item;
}

// The search starts at `from` because rows before it have already been matched for this refresh.
int rowOfKey(const QStandardItem& parent, const QString& key, int from) {
  for (int row = from; row < parent.rowCount(); ++row)
    if (parent.child(row)->data(kKeyRole).toString() == key) return row;
  return -1;
}

}  // namespace

frmProjectBrowser::frmProjectBrowser(ProjectModel& project, UserInterface& ui, QWidget* parent)
    : QWidget(parent), project_(project), ui_(ui), model_(new QStandardItemModel(this)), tree_(new QTreeView(this)) {
  setObjectName(QStringLiteral("frmProjectBrowser"));
  setWindowTitle(QStringLiteral("Project Browser"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The toolbar is added to the layout before the tree, so it sits on top; buildToolbar reaches
  // that layout through layout().
  buildToolbar();
  tree_->setObjectName(QStringLiteral("tvProject"));
  tree_->setModel(model_);
  tree_->setHeaderHidden(true);
  tree_->setFocusPolicy(Qt::ClickFocus);  // not in the tab order
  tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree_->setExpandsOnDoubleClick(true);
  tree_->setUniformRowHeights(true);
  // The panel may be docked narrow: it never widens the main window.
  tree_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
  layout->addWidget(tree_);
  connect(tree_, &QTreeView::doubleClicked, this, &frmProjectBrowser::onDoubleClick);
  connect(&project_, &ProjectModel::projectChanged, this, &frmProjectBrowser::rebuildTree);
  connect(&project_, &ProjectModel::filesChanged, this, &frmProjectBrowser::RefreshTree);
  // The root shows the name and the main source is bold.
  connect(&project_, &ProjectModel::settingsChanged, this, &frmProjectBrowser::RefreshTree);
  // This is the first fill, for a project that is already open.
  rebuildTree();
}

void frmProjectBrowser::buildToolbar() {
  auto* bar = new QToolBar(this);
  bar->setObjectName(QStringLiteral("tbProject"));
  bar->setIconSize(QSize(16, 16));
  bar->setFocusPolicy(Qt::NoFocus);
  bar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  // Without an open project the button does nothing.
  connect(addButton(bar, "Add", browserimage::Add, "Add file to project"), &QAction::triggered, this, [this] {
    if (project_.CurrentProject()) emit addFileRequested();
  });
  connect(addButton(bar, "Remove", browserimage::Remove, "Remove file from project"), &QAction::triggered, this,
          &frmProjectBrowser::removeSelected);
  connect(addButton(bar, "Refresh", browserimage::Refresh, "Refresh list"), &QAction::triggered, this,
          &frmProjectBrowser::RefreshTree);
  bar->addSeparator();

  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("mnuViewMode"));
  QAction* path = menu->addAction(browserimages::icon(browserimage::PathView), QStringLiteral("Path view"));
  path->setObjectName(QStringLiteral("mnuViewModePath"));
  QAction* categories =
      menu->addAction(browserimages::icon(browserimage::FontFile), QStringLiteral("Categories view"));
  categories->setObjectName(QStringLiteral("mnuViewModeCategories"));
  // The two entries are exclusive through the action group; Path starts checked.
  for (QAction* choice : {path, categories}) choice->setCheckable(true);
  auto* group = new QActionGroup(menu);
  group->addAction(path);
  group->addAction(categories);
  path->setChecked(true);
  connect(path, &QAction::triggered, this, [this] { setView(BrowserView::Path); });
  connect(categories, &QAction::triggered, this, [this] { setView(BrowserView::Categories); });

  // Only the arrow opens the menu; the button itself does nothing.
  viewButton_ = new QToolButton(bar);
  viewButton_->setObjectName(QStringLiteral("Viewmode"));
  viewButton_->setIcon(browserimages::icon(browserimage::ViewMode));
  viewButton_->setToolTip(QStringLiteral("View Mode"));
  viewButton_->setMenu(menu);
  viewButton_->setPopupMode(QToolButton::MenuButtonPopup);
  bar->addWidget(viewButton_);
  layout()->addWidget(bar);
}

// The matching menu entry is checked here too, for calls that do not come from the menu. The model
// is then rebuilt from empty.
void frmProjectBrowser::setView(BrowserView view) {
  view_ = view;
  const char* key = view == BrowserView::Path ? "mnuViewModePath" : "mnuViewModeCategories";
  if (auto* choice = viewButton_->menu()->findChild<QAction*>(QString::fromLatin1(key))) choice->setChecked(true);
  rebuildTree();
}

void frmProjectBrowser::rebuildTree() {
  // Clearing makes every row new, so the whole rebuilt tree comes up expanded.
  model_->clear();
  RefreshTree();
}

void frmProjectBrowser::RefreshTree() {
  const cProject* project = project_.CurrentProject();
  // With no project, nodes_ is empty and the wanted list is empty, so every row is removed.
  // Otherwise node 0 is the single root row.
  nodes_ = project ? buildBrowserTree(*project, view_) : QList<BrowserNode>();
  updateRows(model_->invisibleRootItem(), nodes_.isEmpty() ? QList<int>() : QList<int>{0});
}

// Node keys are unique among their siblings: a row stays while a node of its
// key does. Rows move only when the project's order of files changed.
void frmProjectBrowser::updateRows(QStandardItem* parent, const QList<int>& wanted) {
  // For example, rows keyed [A,B,C] with wanted [C,A]: C is found at 2 and moved to 0, giving
  // [C,A,B]; A is already at 1; the leftover B is removed after the loop.
  for (int row = 0; row < wanted.size(); ++row) {
    const BrowserNode& node = nodes_[wanted[row]];
    const int found = rowOfKey(*parent, node.key, row);
    QStandardItem* item = nullptr;
    if (found < 0) {
      item = newItem(node, wanted[row]);
      parent->insertRow(row, item);
    } else {
      if (found != row) parent->insertRow(row, parent->takeRow(found));
      item = parent->child(row);
      showNode(*item, node, wanted[row]);
    }
    updateRows(item, node.children);
    // Only newly made items are expanded, after their children exist; kept rows keep the user's
    // expanded or collapsed state.
    if (found < 0) tree_->expand(item->index());
  }
  if (parent->rowCount() > wanted.size()) parent->removeRows(wanted.size(), parent->rowCount() - wanted.size());
}

const BrowserNode* frmProjectBrowser::nodeAt(const QModelIndex& index) const {
  if (!index.isValid()) return nullptr;
  const int node = index.data(kNodeRole).toInt();
  // A stored index outside nodes_ gives no node rather than a bad reference.
  return node >= 0 && node < nodes_.size() ? &nodes_[node] : nullptr;
}

const BrowserNode* frmProjectBrowser::selectedNode() const { return nodeAt(tree_->currentIndex()); }

void frmProjectBrowser::onDoubleClick(const QModelIndex& index) {
  const BrowserNode* node = nodeAt(index);
  const cProject* project = project_.CurrentProject();
  // Only file nodes open; other nodes just expand or collapse through the view's own double-click.
  if (!node || !node->isFile || !project) return;
  // Opening may replace the project and so this tree: not while the view
  // is still inside its own double-click handling.
  const QString path = project->AbsolutePath(node->key);
  // The path is captured by value because nodes_ may be replaced before the deferred call runs.
  QTimer::singleShot(0, this, [this, path] { emit openRequested(path); });
}

void frmProjectBrowser::removeSelected() {
  cProject* project = project_.CurrentProject();
  const BrowserNode* node = selectedNode();
  if (!project || !node || !node->isFile) return;
  const QString file = project->AbsolutePath(node->key);
  // The file is removed only when the answer is Yes; any other answer leaves the project as it is.
  if (ui_.message(QStringLiteral("Delete ") + file + QStringLiteral(" from project?"), MsgIcon::Question,
                  MsgButtons::YesNo) != MsgResult::Yes)
    return;
  // The project tells the model, which rebuilds the tree.
  project->RemoveFile(file);
}
