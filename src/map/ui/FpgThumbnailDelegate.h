#pragma once

#include <QStyledItemDelegate>

// One cell of the FPG window's grid: the thumbnail centred in its box over
// a light checkerboard (so transparent parts show), the code in bold and
// the description, cut with "…" to the cell's width.
class FpgThumbnailDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  static QSize cellSize(const QFontMetrics& metrics);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
