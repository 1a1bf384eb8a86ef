/*
 * Shows cProperties as a two-column table. The row count is cached in rows_ and changes only in
 * refresh, so rows added or removed stay unseen until refresh is called.
 */
#include "props/ui/PropertyTableModel.h"

#include "props/cProperties.h"

void PropertyTableModel::refresh() {
  beginResetModel();
  rows_ = properties_.Count();
  endResetModel();
}

void PropertyTableModel::valueChanged(int row) {
  emit dataChanged(index(row, kValueColumn), index(row, kValueColumn));
}

// Rows are 0-based and the collection is 1-based, so row 0 reads item(1).
cProperty* PropertyTableModel::property(int row) const { return row < rows_ ? properties_.item(row + 1) : nullptr; }

int PropertyTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int PropertyTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QString PropertyTableModel::displayValue(const cProperty& property) {
  // options().value gives empty text for an index outside the list; the type check first avoids
  // the throw options() makes for other types.
  if (property.TypeOfProp() == PTCOMBO) return property.options().value(property.Value().toInt());
  // Fixed-size names are padded with NULs: the text ends at the first one.
  const QString text = property.Value().toString();
  // With no NUL, indexOf gives -1 and left(-1) returns the whole text; "ab\0\0" shows "ab".
  return text.left(text.indexOf(QChar(0)));
}

QVariant PropertyTableModel::data(const QModelIndex& index, int role) const {
  const cProperty* row = property(index.row());
  // Tooltips show the same text as the cell.
  if (!row || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
  return index.column() == kNameColumn ? row->Name() : displayValue(*row);
}

Qt::ItemFlags PropertyTableModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  const cProperty* row = property(index.row());
  if (row && index.column() == kValueColumn && row->Editable()) flags |= Qt::ItemIsEditable;
  return flags;
}
