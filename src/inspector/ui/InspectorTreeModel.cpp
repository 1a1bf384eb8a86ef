/*
 * Serves an InspectorTree to Qt views without item objects: each index carries its node's position
 * in the tree's node list as its internal id. setTree copies the tree inside a model reset and
 * works out each node's row under its parent. index and rowCount read a parent's children list,
 * parent uses the stored rows, and data answers the display, icon and key roles from the node.
 */
#include "inspector/ui/InspectorTreeModel.h"

#include "inspector/ui/InspectorIcons.h"

void InspectorTreeModel::setTree(const InspectorTree& tree) {
  beginResetModel();
  tree_ = tree;
  // There is one row entry per node, filled from the top-level list and from each node's children
  // list, so parent() builds an index without searching the siblings.
  rowOf_.fill(0, tree_.nodes().size());
  for (int row = 0; row < tree_.topLevel().size(); ++row) rowOf_[tree_.topLevel().at(row)] = row;
  for (const InspectorTree::Node& node : tree_.nodes())
    for (int row = 0; row < node.children.size(); ++row) rowOf_[node.children.at(row)] = row;
  endResetModel();
}

const QList<int>& InspectorTreeModel::childrenOf(const QModelIndex& parent) const {
  if (!parent.isValid()) return tree_.topLevel();
  return tree_.nodes().at(static_cast<int>(parent.internalId())).children;
}

QModelIndex InspectorTreeModel::indexOfNode(int node) const {
  // A negative node number stands for the root, which is the invalid index.
  return node < 0 ? QModelIndex() : createIndex(rowOf_.at(node), 0, quintptr(node));
}

QModelIndex InspectorTreeModel::indexOfKey(const QString& key) const {
  const InspectorTree::Node* node = tree_.byKey(key);
  // The node's number is its offset in the node list, found by pointer subtraction from the list's
  // start.
  return node ? indexOfNode(static_cast<int>(node - tree_.nodes().constData())) : QModelIndex();
}

QModelIndex InspectorTreeModel::index(int row, int column, const QModelIndex& parent) const {
  const QList<int>& children = childrenOf(parent);
  if (column != 0 || row < 0 || row >= children.size()) return {};
  return createIndex(row, 0, quintptr(children.at(row)));
}

QModelIndex InspectorTreeModel::parent(const QModelIndex& child) const {
  if (!child.isValid()) return {};
  return indexOfNode(tree_.nodes().at(static_cast<int>(child.internalId())).parent);
}

int InspectorTreeModel::rowCount(const QModelIndex& parent) const {
  // Only column 0 has children.
  if (parent.column() > 0) return 0;
  return static_cast<int>(childrenOf(parent).size());
}

int InspectorTreeModel::columnCount(const QModelIndex&) const { return 1; }

QVariant InspectorTreeModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const InspectorTree::Node& node = tree_.nodes().at(static_cast<int>(index.internalId()));
  switch (role) {
    case Qt::DisplayRole: return node.text;
    case Qt::DecorationRole: {
      const QIcon icon = inspectoricons::icon(node.icon);
      // An icon number outside the images, such as -1, gives a null icon and so no decoration.
      return icon.isNull() ? QVariant() : QVariant(icon);
    }
    case KeyRole: return node.key;
    default: return {};
  }
}
