#include "inspector/ProgramTree.h"

#include <QSet>
#include <vector>

// The records of a file in store order, each include's own in the place of
// its INCLUDE record, every file once. A walk with a stack of its own: a
// symbol cache may describe an include chain of any depth.
QList<const staticNode*> programRecords(const SymbolStore& store, const QString& rootFile) {
  struct Place {
    QList<const staticNode*> records;
    qsizetype next = 0;
  };
  QSet<QString> visited{rootFile};
  QList<const staticNode*> records;
  std::vector<Place> stack;
  stack.push_back({store.recordsOf(rootFile)});
  while (!stack.empty()) {
    Place& place = stack.back();
    if (place.next == place.records.size()) {
      stack.pop_back();
      continue;
    }
    const staticNode* record = place.records[place.next++];
    if (record->varType != u"INCLUDE") {
      records.append(record);
    } else if (!visited.contains(record->Name)) {
      visited.insert(record->Name);
      stack.push_back({store.recordsOf(record->Name)});  // `place` is not used after this
    }
  }
  return records;
}

InspectorTree InspectorTree::build(const QList<const staticNode*>& records) {
  InspectorTree tree;
  tree.byKey_.reserve(records.size());
  tree.nodes_.reserve(records.size());
  for (const staticNode* record : records) {
    int parent = -1;
    if (!record->father.isEmpty()) {
      parent = tree.byKey_.value(CaselessKey(record->father), -1);
      if (parent < 0) continue;
    }
    const int index = static_cast<int>(tree.nodes_.size());
    tree.nodes_.append(Node{record->Key, record->Name, record->Icon, parent, {}});
    tree.byKey_.insert(CaselessKey(record->Key), index);
    if (parent < 0) tree.topLevel_.append(index);
    else tree.nodes_[parent].children.append(index);
  }
  return tree;
}

const InspectorTree::Node* InspectorTree::byKey(const QString& key) const {
  const int index = byKey_.value(CaselessKey(key), -1);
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
