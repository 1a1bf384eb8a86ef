/*
 * Draws a search result row in two passes. The style first draws the row's background, selection
 * and check box without text. The delegate then paints the line number right-aligned in a
 * five-digit column, a highlight behind the matched characters, and the elided line. Rows without
 * a line number, such as file rows and notes, fall back to the default drawing.
 */
#include "search/ui/MatchLineDelegate.h"

#include <QApplication>
#include <QPainter>

void MatchLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QVariant lineNumber = index.data(LineNumberRole);
  if (!lineNumber.isValid()) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  QStyleOptionViewItem base = option;
  initStyleOption(&base, index);
  QStyle* style = option.widget ? option.widget->style() : QApplication::style();
  // Where the style puts the text: after the check box of a replace's preview.
  const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &base, option.widget).adjusted(2, 0, -2, 0);
  const QString text = base.text;
  base.text.clear();
  // The text is cleared so the style paints everything except the text, which is drawn below by
  // hand.
  style->drawControl(QStyle::CE_ItemViewItem, &base, painter, option.widget);

  const QFontMetrics metrics(option.font);
  // The number column fits five digits; numbers are right-aligned in it.
  const int numberWidth = metrics.horizontalAdvance(QStringLiteral("00000"));
  const bool selected = option.state & QStyle::State_Selected;
  const QPalette::ColorGroup group = option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
  const QColor textColour = option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);

  painter->save();
  painter->setFont(option.font);
  QColor numberColour = textColour;
  numberColour.setAlpha(140);
  painter->setPen(numberColour);
  painter->drawText(QRect(area.left(), area.top(), numberWidth, area.height()), Qt::AlignRight | Qt::AlignVCenter,
                    QString::number(lineNumber.toInt()));

  const QRect textArea(area.left() + numberWidth + metrics.horizontalAdvance(QLatin1Char(' ')) * 2, area.top(),
                       area.width() - numberWidth, area.height());
  const int start = index.data(MatchStartRole).toInt();
  const int length = index.data(MatchLengthRole).toInt();
  // The mark's offset is the pixel width of the text before the match, so it lines up with the
  // drawn glyphs.
  const int markLeft = textArea.left() + metrics.horizontalAdvance(text.left(start));
  const int markWidth = metrics.horizontalAdvance(text.mid(start, length));
  if (markWidth > 0 && markLeft < textArea.right()) {
    // The mark is cut at the text area's right edge when the match lies partly past it.
    const QRect mark(markLeft, textArea.top() + 1, qMin(markWidth, textArea.right() - markLeft), textArea.height() - 2);
    painter->fillRect(mark, selected ? option.palette.color(group, QPalette::HighlightedText).darker(105)
                                     : QColor(255, 214, 102));
  }
  painter->setPen(textColour);
  painter->drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    metrics.elidedText(text, Qt::ElideRight, textArea.width()));
  if (markWidth > 0 && selected) {
    // The marked part stays readable on the selection's colour.
    painter->setPen(option.palette.color(group, QPalette::Highlight));
    // Redrawing the same text clipped to the mark inverts its colours there: selection colour over
    // the highlighted-text fill.
    painter->setClipRect(QRect(markLeft, textArea.top(), markWidth, textArea.height()));
    painter->drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      metrics.elidedText(text, Qt::ElideRight, textArea.width()));
  }
  painter->restore();
}
