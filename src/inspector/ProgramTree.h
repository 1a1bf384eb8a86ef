#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "inspector/SymbolStore.h"
#include "language/EditorWordLists.h"

// The symbols a program shows, in the inspector's order: the records of the
// root file in store order, with the records of each included file at the
// place of its include (a file met twice shows once, and include cycles end).
// Include records themselves are not part of it.
QList<const staticNode*> programRecords(const SymbolStore& store, const QString& rootFile);

// The inspector's tree as plain data, for the panel to render: one node per
// shown record, children under the node of their father, in program order.
// A record whose father is not in the tree is left out.
class InspectorTree {
 public:
  struct Node {
    QString key;   // the record's Key: the panel hands it back on a double click
    QString text;  // the record's Name
    qint16 icon;   // InspectorIcon index; -1 shows no image
    int parent = -1;
    QList<int> children;
  };

  static InspectorTree build(const QList<const staticNode*>& records);

  const QList<Node>& nodes() const { return nodes_; }
  const QList<int>& topLevel() const { return topLevel_; }
  const Node* byKey(const QString& key) const;

 private:
  QList<Node> nodes_;
  QList<int> topLevel_;
  QHash<CaselessKey, int> byKey_;
};

// The editor's word lists of a program: the built-in functions, then the
// processes and functions of the records with their parameters, and the
// types and structs.
EditorWordLists programWordLists(const QStringList& builtinFunctions, const QList<const staticNode*>& records);
