#pragma once

#include <QWidget>

class InspectorTree;
class InspectorTreeModel;
class QTreeView;

// The "Program inspector" panel: the program's processes, functions,
// imports, types, structs and variables as a tree (`tv_program`). A double
// click asks for the node's declaration. A rebuild keeps the user's place:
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
  // The user double-clicked the node of the record with this key.
  void declarationRequested(const QString& key);

 private:
  QTreeView* view_;
  InspectorTreeModel* model_;
};
