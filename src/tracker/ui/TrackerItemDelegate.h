#pragma once

#include <QStyledItemDelegate>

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
  void paintText(QPainter& p, const QStyleOptionViewItem& option, const QModelIndex& index, const QRect& line) const;
  void paintBar(QPainter& p, const QModelIndex& index, const QRect& line) const;
  void paintDescription(QPainter& p, const QStyleOptionViewItem& option, const QModelIndex& index) const;

  QTableView& view_;
};
