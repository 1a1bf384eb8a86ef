#pragma once

#include <QFont>
#include <QStyledItemDelegate>
#include <array>

class QTableView;

// Draws the tracker panel's cells: tints, the check box and status marks,
// completion bars, and the description text under a row, which runs from
// the Summary column to the right edge across the row's cells.
class TrackerItemDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  explicit TrackerItemDelegate(QTableView& view);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // Where description texts go, in viewport x and width.
  struct DescriptionArea {
    int left = 0;
    int width = 0;
  };
  DescriptionArea descriptionArea() const;
  // Height of a row showing `description` under its first line.
  int fittedHeight(const QString& description) const;

 private:
  int lineHeight() const;
  int roughWidth(const QString& text) const;
  void paintText(QPainter& p, const QStyleOptionViewItem& option, const QModelIndex& index, const QRect& line) const;
  void paintBar(QPainter& p, const QModelIndex& index, const QRect& line) const;
  void paintDescription(QPainter& p, const QStyleOptionViewItem& option, const QModelIndex& index) const;

  QTableView& view_;
  mutable QFont advancesFont_;
  mutable std::array<int, 256> advances_{};
  mutable int widest_ = 0;
};
