/*
 * Paints every cell of the tracker table by hand. Each cell gets a background (selection colour,
 * then the model's tint, then the palette base), then a picture, progress bar or elided text on
 * the row's first line, and a rule along its bottom. In rows taller than one line, the cells from
 * Summary onwards also paint the item's description, wrapped across the visible columns.
 * fittedHeight measures rows against the same area that descriptionArea gives the painting, so the
 * height of a row and its wrapped text agree. Column numbers come from trackertable and start at
 * 1, while view sections start at 0, hence the constant ±1.
 */
#include "tracker/ui/TrackerItemDelegate.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableView>

#include "base/ui/GradientRect.h"
#include "tracker/TrackerTable.h"
#include "tracker/ui/TrackerIcons.h"
#include "tracker/ui/TrackerItemModel.h"

using namespace trackertable;

namespace {

constexpr int kTextPadding = 3;
const QColor kBarFrom(234, 94, 45);
const QColor kBarTo(238, 164, 36);
const QColor kRowLine(214, 218, 222);

int wrapFlags() { return Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap; }


}  // namespace

TrackerItemDelegate::TrackerItemDelegate(QTableView& view) : QStyledItemDelegate(&view), view_(view) {}

// The default row height is the height of a row's first line; anything taller holds the
// description.
int TrackerItemDelegate::lineHeight() const { return view_.verticalHeader()->defaultSectionSize(); }

// The area starts at the viewport x of the first visible column from Summary and spans the widths
// of all visible columns up to the Description column. For example, Summary at x=100 and 200 wide
// followed by a 150-wide column gives left 102 and width 346 after the 2-pixel insets.
TrackerItemDelegate::DescriptionArea TrackerItemDelegate::descriptionArea() const {
  DescriptionArea area{-1, 0};
  // kDescription is excluded because that column is kept hidden and only drawn under rows.
  for (int number = kSummary; number < kDescription; ++number) {
    const int section = number - 1;
    if (view_.isColumnHidden(section)) continue;
    if (area.left < 0) area.left = view_.columnViewportPosition(section);
    area.width += view_.columnWidth(section);
  }
  // With every such column hidden, the area starts at the left edge, and the clamp below leaves
  // its width at 0.
  if (area.left < 0) area.left = 0;
  area.left += 2;
  area.width = std::max(0, area.width - 4);
  return area;
}

// The sum of the characters' own widths (no kerning or shaping): close
// enough to tell a line that surely fits. Characters beyond Latin-1 count as
// the widest glyph.
int TrackerItemDelegate::roughWidth(const QString& text) const {
  // The table of advances is rebuilt only when the view's font has changed or the table was never
  // filled; widest_ being 0 marks the empty table.
  if (advancesFont_ != view_.font() || widest_ == 0) {
    advancesFont_ = view_.font();
    const QFontMetrics metrics(advancesFont_);
    for (int c = 0; c < 256; ++c) advances_[static_cast<std::size_t>(c)] = metrics.horizontalAdvance(QChar(c));
    widest_ = metrics.maxWidth();
  }
  int width = 0;
  for (const QChar c : text) width += c.unicode() < 256 ? advances_[c.unicode()] : widest_;
  return width;
}

int TrackerItemDelegate::fittedHeight(const QString& description) const {
  if (description.isEmpty()) return lineHeight();
  const QFontMetrics metrics(view_.font());
  // At least 1 pixel, so the wrapping width stays positive even when no column from Summary on is
  // visible.
  const int width = std::max(1, descriptionArea().width);
  int textHeight = metrics.height();
  // Most descriptions are one short line: measuring those needs no layout,
  // and one well inside the width needs no shaping either.
  const bool surelyFits = roughWidth(description) * 5 < width * 4;
  // A full wrapping layout is done only for text with line breaks or text that really overflows;
  // otherwise the text is one font line tall.
  if (description.contains(QLatin1Char('\n')) || (!surelyFits && metrics.horizontalAdvance(description) > width))
    textHeight = metrics.boundingRect(QRect(0, 0, width, 100000), wrapFlags(), description).height();
  // The extra 4 pixels leave 2 pixels around the text once paintDescription takes its 1-pixel top
  // offset and 2-pixel reduction.
  return textHeight + lineHeight() + 4;
}

void TrackerItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QPainter& p = *painter;
  // The painter state is saved because the helpers change the font, the pen and the clip.
  p.save();
  const bool selected = option.state & QStyle::State_Selected;
  const QVariant background = index.data(Qt::BackgroundRole);
  if (selected)
    p.fillRect(option.rect, option.palette.highlight());
  else if (background.isValid())
    p.fillRect(option.rect, background.value<QColor>());
  else
    p.fillRect(option.rect, option.palette.base());

  // The first-line strip is never taller than the default row height; for a row 22 pixels high,
  // 16-pixel icons start 3 pixels down.
  const QRect line(option.rect.left(), option.rect.top(), option.rect.width(), std::min(option.rect.height(), lineHeight()));
  const int number = index.column() + 1;
  const int iconTop = line.top() + (line.height() - 16) / 2;
  if (number == kCheckBox) {
    // A closed item shows picture 2 and an open one picture 1.
    p.drawPixmap(line.left() + 3, iconTop, trackericons::tableIcon(index.data(TrackerItemModel::ClosedRole).toBool() ? 2 : 1));
  } else if (number == kStatus) {
    if (index.data(TrackerItemModel::LockedRole).toBool()) p.drawPixmap(line.left() + 1, iconTop, trackericons::tableIcon(7));
    // The hidden mark sits 16 pixels right of the lock, so both can show side by side.
    if (index.data(TrackerItemModel::HiddenRole).toBool()) p.drawPixmap(line.left() + 17, iconTop, trackericons::tableIcon(8));
  } else if (number == kProgress) {
    paintBar(p, index, line);
  } else {
    paintText(p, option, index, line);
  }
  // Each cell from Summary on paints the whole description clipped to its own rectangle, so the
  // slices join into one text across the row.
  if (option.rect.height() > line.height() && number >= kSummary) paintDescription(p, option, index);
  p.setPen(kRowLine);
  p.drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
  p.restore();
}

void TrackerItemDelegate::paintText(QPainter& p, const QStyleOptionViewItem& option, const QModelIndex& index,
                                    const QRect& line) const {
  const QString text = index.data(Qt::DisplayRole).toString();
  if (text.isEmpty()) return;
  const QVariant font = index.data(Qt::FontRole);
  p.setFont(font.isValid() ? font.value<QFont>() : option.font);
  const QVariant colour = index.data(Qt::ForegroundRole);
  if (option.state & QStyle::State_Selected)
    p.setPen(option.palette.color(QPalette::HighlightedText));
  else
    p.setPen(colour.isValid() ? colour.value<QColor>() : option.palette.color(QPalette::Text));
  // The text is inset 3 pixels on each side and elided to that width, so it never runs into the
  // next cell.
  const QRect box = line.adjusted(kTextPadding, 0, -kTextPadding, 0);
  const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
  p.drawText(box, alignment, p.fontMetrics().elidedText(text, Qt::ElideRight, box.width()));
}

void TrackerItemDelegate::paintBar(QPainter& p, const QModelIndex& index, const QRect& line) const {
  const QRect bar = line.adjusted(2, 2, -2, -2);
  if (bar.width() <= 0 || bar.height() <= 0) return;
  const int completed = std::clamp(index.data(TrackerItemModel::CompletedRole).toInt(), 0, 100);
  p.fillRect(bar, Qt::white);
  // Integer arithmetic: a 96-pixel bar at 37% fills 96*37/100 = 35 pixels, and at 0% nothing is
  // filled.
  const QRect filled(bar.left(), bar.top(), bar.width() * completed / 100, bar.height());
  if (filled.width() > 0) GradientRect(p, filled, kBarFrom, kBarTo, 0);
  p.setPen(Qt::black);
  QFont font = p.font();
  // The percentage is written at 90% of the current point size.
  font.setPointSizeF(font.pointSizeF() * 0.9);
  p.setFont(font);
  p.drawText(bar, Qt::AlignCenter, QString::number(completed) + QLatin1Char('%'));
  // The frame is shrunk by one pixel so that its right and bottom edges fall inside the bar.
  p.drawRect(bar.adjusted(0, 0, -1, -1));
}

void TrackerItemDelegate::paintDescription(QPainter& p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QString description = index.data(TrackerItemModel::DescriptionRole).toString();
  if (description.isEmpty()) return;
  const DescriptionArea area = descriptionArea();
  // The text starts one pixel below the first line and spans the description area, not just this
  // cell.
  const QRect text(area.left, option.rect.top() + lineHeight() + 1, area.width, option.rect.height() - lineHeight() - 2);
  // The clip keeps this cell from painting over its neighbours; the other cells paint the rest of
  // the text.
  p.setClipRect(option.rect);
  p.setFont(option.font);
  p.setPen((option.state & QStyle::State_Selected) ? option.palette.color(QPalette::HighlightedText) : QColor(Qt::black));
  p.drawText(text, wrapFlags(), description);
}
