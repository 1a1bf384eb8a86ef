#pragma once

#include <QAbstractItemModel>
#include <QList>

#include "inspector/ProgramTree.h"

// The inspector tree as a Qt item model: one column, the node's text, its
// image and, under KeyRole, its record key. It reads the plain tree directly,
// so a program of thousands of symbols is shown without building items.
class InspectorTreeModel : public QAbstractItemModel {
  Q_OBJECT
 public:
  static constexpr int KeyRole = Qt::UserRole + 1;

  using QAbstractItemModel::QAbstractItemModel;

  void setTree(const InspectorTree& tree);
  const InspectorTree& tree() const { return tree_; }
  QModelIndex indexOfKey(const QString& key) const;

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  const QList<int>& childrenOf(const QModelIndex& parent) const;
  QModelIndex indexOfNode(int node) const;

  InspectorTree tree_;
  QList<int> rowOf_;  // each node's row under its parent
};
