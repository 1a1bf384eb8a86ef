#pragma once

#include <QModelIndex>
#include <QWidget>

class InspectorTree;
class InspectorTreeModel;
class QTreeView;

// The "Program inspector" panel: the program's processes, functions,
// imports, types, structs and variables as a tree (`tv_program`). A double
// click, or Enter on the selected node, asks for the node's declaration. A rebuild keeps the user's place:
// the expanded nodes, the selected one and the scroll position stay where
// they are while their keys still exist.
class Frm_tree : public QWidget {
  Q_OBJECT
 public:
  explicit Frm_tree(QWidget* parent = nullptr);

  void showTree(const InspectorTree& tree);
  QTreeView* tv_program() const { return view_; }
  InspectorTreeModel* model() const { return model_; }

 signals:
  // The user double-clicked the node of the record with this key, or
  // pressed Enter on it.
  void declarationRequested(const QString& key);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void requestDeclaration(const QModelIndex& index);

  QTreeView* view_;
  InspectorTreeModel* model_;
};
