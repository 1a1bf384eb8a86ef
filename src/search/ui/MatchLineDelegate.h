#pragma once

#include <QStyledItemDelegate>

// Draws a match row of the Search panel: the line number in a column of its
// own, then the line with the match marked.
class MatchLineDelegate : public QStyledItemDelegate {
 public:
  // The roles a match row keeps its parts in.
  enum Role { LineNumberRole = Qt::UserRole + 1, MatchStartRole, MatchLengthRole };

  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
