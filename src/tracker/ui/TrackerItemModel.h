#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "tracker/TrackerTable.h"

// The rows of the tracker panel: the project's own items, as
// trackertable::rowsOf computes them. Nothing is made per cell; texts and
// colours are handed out when a cell is drawn.
class TrackerItemModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Role {
    IdRole = Qt::UserRole + 1,  // the item's ID
    CompletedRole,              // 0..100, for the bar
    DescriptionRole,            // the detailed description
    ClosedRole,
    LockedRole,
    HiddenRole,
  };

  using QAbstractTableModel::QAbstractTableModel;

  // Shows `rows` (in collection order) sorted by that column and direction;
  // hidden items only with `showHidden`.
  void setRows(std::vector<trackertable::Row> rows, bool showHidden, int columnNumber, int sortOrder);
  void clear();
  // Puts the rows in another order; their texts stay as they are and the
  // rows themselves do not move.
  void sortBy(int columnNumber, int sortOrder);

  const trackertable::Row& rowAt(int row) const { return rows_[shown_[static_cast<std::size_t>(row)]]; }
  // The table row of the item with that ID, or -1.
  int rowOfId(int32_t id) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QVariant cellFont(const trackertable::Row& row, int number) const;
  void order(int columnNumber, int sortOrder);

  std::vector<trackertable::Row> rows_;
  std::vector<std::size_t> shown_;  // positions in rows_, top to bottom
  bool showHidden_ = false;
};
