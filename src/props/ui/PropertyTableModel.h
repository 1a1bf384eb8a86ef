#pragma once

#include <QAbstractTableModel>

class cProperties;
class cProperty;

// The property grid's rows: column 0 the name, column 1 the value as shown
// (a combo shows the text of its chosen option). Only the value of an
// editable row can be edited.
class PropertyTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  static constexpr int kNameColumn = 0;
  static constexpr int kValueColumn = 1;

  explicit PropertyTableModel(const cProperties& properties, QObject* parent = nullptr)
      : QAbstractTableModel(parent), properties_(properties) {}

  // Shows the collection as it is now (the panel's RefreshGrid).
  void refresh();
  // One row's value changed.
  void valueChanged(int row);
  // The property behind a row (0-based), or nullptr.
  cProperty* property(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  static QString displayValue(const cProperty& property);

 private:
  const cProperties& properties_;
  int rows_ = 0;
};
