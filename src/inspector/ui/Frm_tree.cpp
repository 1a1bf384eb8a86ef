/*
 * Builds the inspector panel, which is a header-less, read-only, single-selection tree view over
 * an InspectorTreeModel. A double click, or Return or Enter caught by an event filter on the view,
 * goes through requestDeclaration, which emits the node's key. showTree swaps in a new tree and
 * carries the user's place over by key. It records the expanded keys, the current key and the
 * scroll offset before the model reset, then expands, selects and scrolls again afterwards.
 */
#include "inspector/ui/Frm_tree.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QStringList>
#include <QTreeView>
#include <QVBoxLayout>

#include "inspector/ui/InspectorTreeModel.h"

namespace {

// Depth-first over expanded nodes only, so the children of a collapsed node are never visited and
// their expansion is not kept.
void collectExpanded(const QTreeView& view, const QAbstractItemModel& model, const QModelIndex& parent,
                     QStringList& keys) {
  for (int row = 0; row < model.rowCount(parent); ++row) {
    const QModelIndex index = model.index(row, 0, parent);
    if (!view.isExpanded(index)) continue;
    keys << index.data(InspectorTreeModel::KeyRole).toString();
    collectExpanded(view, model, index, keys);
  }
}

}  // namespace

Frm_tree::Frm_tree(QWidget* parent) : QWidget(parent), view_(new QTreeView(this)), model_(new InspectorTreeModel(this)) {
  setObjectName(QStringLiteral("Frm_tree"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  view_->setObjectName(QStringLiteral("tv_program"));
  view_->setModel(model_);
  view_->setHeaderHidden(true);
  // All rows are one line high: the view need not measure thousands of them.
  view_->setUniformRowHeights(true);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setAllColumnsShowFocus(true);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setFocusPolicy(Qt::ClickFocus);
  view_->setIconSize(QSize(16, 16));
  // Not `activated`: depending on the desktop it comes with a single click,
  // or with a double click besides doubleClicked.
  connect(view_, &QTreeView::doubleClicked, this, &Frm_tree::requestDeclaration);
  // The filter sees the view's key presses before the view handles them, which lets Enter be taken
  // over.
  view_->installEventFilter(this);
}

void Frm_tree::requestDeclaration(const QModelIndex& index) {
  if (index.isValid()) emit declarationRequested(index.data(InspectorTreeModel::KeyRole).toString());
}

bool Frm_tree::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && view_->currentIndex().isValid()) {
      requestDeclaration(view_->currentIndex());
      // Returning true consumes the key, so the view does not act on it as well.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Frm_tree::showTree(const InspectorTree& tree) {
  QStringList expanded;
  collectExpanded(*view_, *model_, {}, expanded);
  // With no current index this gives an empty key.
  const QString selected = view_->currentIndex().data(InspectorTreeModel::KeyRole).toString();
  const int scroll = view_->verticalScrollBar()->value();
  // The reset drops every expansion and the selection, which is why they were captured above.
  model_->setTree(tree);
  for (const QString& key : expanded) {
    const QModelIndex index = model_->indexOfKey(key);
    if (index.isValid()) view_->expand(index);
  }
  if (const QModelIndex current = model_->indexOfKey(selected); current.isValid()) view_->setCurrentIndex(current);
  // The scroll offset is restored last, after the expansions have set the content height, and the
  // scroll bar clamps a value beyond its new range.
  view_->verticalScrollBar()->setValue(scroll);
}
