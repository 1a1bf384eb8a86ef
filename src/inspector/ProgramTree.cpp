#include "inspector/ProgramTree.h"

#include <QSet>

namespace {

void collect(const SymbolStore& store, const QString& file, QSet<QString>& visited, QList<const staticNode*>& out) {
  if (visited.contains(file)) return;
  visited.insert(file);
  for (const staticNode* record : store.recordsOf(file)) {
    if (record->varType == u"INCLUDE") collect(store, record->Name, visited, out);
    else out.append(record);
  }
}

}  // namespace

QList<const staticNode*> programRecords(const SymbolStore& store, const QString& rootFile) {
  QSet<QString> visited;
  QList<const staticNode*> records;
  collect(store, rootFile, visited, records);
  return records;
}

InspectorTree InspectorTree::build(const QList<const staticNode*>& records) {
  InspectorTree tree;
  for (const staticNode* record : records) {
    int parent = -1;
    if (!record->father.isEmpty()) {
      parent = tree.byKey_.value(record->father.toLower(), -1);
      if (parent < 0) continue;
    }
    const int index = static_cast<int>(tree.nodes_.size());
    tree.nodes_.append(Node{record->Key, record->Name, record->Icon, parent, {}});
    tree.byKey_.insert(record->Key.toLower(), index);
    if (parent < 0) tree.topLevel_.append(index);
    else tree.nodes_[parent].children.append(index);
  }
  return tree;
}

const InspectorTree::Node* InspectorTree::byKey(const QString& key) const {
  const int index = byKey_.value(key.toLower(), -1);
  return index < 0 ? nullptr : &nodes_.at(index);
}

EditorWordLists programWordLists(const QStringList& builtinFunctions, const QList<const staticNode*>& records) {
  EditorWordLists lists;
  lists.functionNames += builtinFunctions;
  lists.builtinFunctionCount = static_cast<int>(builtinFunctions.size());
  for (const staticNode* record : records) {
    if (record->varType == u"type" || record->varType == u"struct") {
      lists.userWords.append(record->Name);
    } else if (record->varType == u"function" || record->varType == u"process") {
      lists.functionNames.append(record->Name);
      lists.parameters.append(record->parameters);
    }
  }
  return lists;
}
