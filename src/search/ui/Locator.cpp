/*
 * Provides a popup for going to a symbol or file. It is a line field over a list, with a faint
 * hint line below. Every change of the field's text asks the row source for fresh rows, refills
 * the list and resizes the popup to them. The field's event filter turns arrow, page, Enter and
 * Escape keys into list moves, a choice or closing. A choice hides the popup and emits the chosen
 * row. A custom delegate draws each row with its detail right-aligned.
 */
#include "search/ui/Locator.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

constexpr int kDetailRole = Qt::UserRole + 1;
constexpr int kVisibleRows = 12;

// The name on the left, the kind, file and line on the right in a fainter colour.
class LocatorRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem base = option;
    initStyleOption(&base, index);
    const QString detail = index.data(kDetailRole).toString();
    const QFontMetrics metrics(option.font);
    // The detail takes at most half the row. The name's area ends 12 pixels before it so the two
    // never touch.
    const int detailWidth = qMin(metrics.horizontalAdvance(detail), option.rect.width() / 2);
    QStyleOptionViewItem nameOption = base;
    nameOption.rect.setRight(option.rect.right() - detailWidth - 12);
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    // The row's background across the whole width, then the name in its part.
    QStyleOptionViewItem background = base;
    // Text and icon are cleared so this pass paints only the background, selection and focus frame
    // across the full width.
    background.text.clear();
    background.icon = QIcon();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);
    base.backgroundBrush = Qt::NoBrush;
    // Neither the focus frame nor the background is drawn a second time, so the name does not
    // repaint over what the first pass drew.
    nameOption.state &= ~QStyle::State_HasFocus;
    nameOption.backgroundBrush = Qt::NoBrush;
    nameOption.showDecorationSelected = false;
    style->drawControl(QStyle::CE_ItemViewItem, &nameOption, painter, option.widget);
    if (detail.isEmpty()) return;
    const bool selected = option.state & QStyle::State_Selected;
    QColor colour = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    colour.setAlpha(150);
    painter->save();
    painter->setPen(colour);
    painter->drawText(option.rect.adjusted(0, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter,
                      metrics.elidedText(detail, Qt::ElideLeft, detailWidth));
    painter->restore();
  }
};

}  // namespace

Locator::Locator(QWidget* window) : QFrame(window) {
  setObjectName(QStringLiteral("locator"));
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  field_ = new QLineEdit(this);
  field_->setObjectName(QStringLiteral("locatorField"));
  field_->setPlaceholderText(QStringLiteral("Go to symbol, or \"f \" and a file name"));
  field_->setClearButtonEnabled(true);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("locatorList"));
  list_->setUniformItemSizes(true);
  // The list never takes focus, so keys keep reaching the field and its event filter.
  list_->setFocusPolicy(Qt::NoFocus);
  list_->setIconSize(QSize(16, 16));
  list_->setItemDelegate(new LocatorRowDelegate(list_));
  hint_ = new QLabel(this);
  hint_->setObjectName(QStringLiteral("locatorHint"));
  hint_->setContentsMargins(4, 0, 4, 0);
  QPalette faint = hint_->palette();
  faint.setColor(QPalette::WindowText, faint.color(QPalette::Disabled, QPalette::WindowText));
  hint_->setPalette(faint);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(3);
  layout->addWidget(field_);
  layout->addWidget(list_);
  layout->addWidget(hint_);
  field_->installEventFilter(this);
  connect(field_, &QLineEdit::textChanged, this, &Locator::refill);
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { choose(list_->row(item)); });
  // The popup stays hidden until open is called.
  hide();
}

void Locator::open(const QString& typed) {
  show();
  raise();
  field_->setText(typed);
  // The rows are rebuilt here directly, not only through textChanged.
  refill();
  field_->setFocus();
  // Everything is selected, so the first key typed replaces the old text.
  field_->selectAll();
}

// As wide as half the window, as tall as its rows (at most kVisibleRows).
void Locator::place() {
  QWidget* window = parentWidget();
  // For example, a 1000-pixel window gives a width of 500, and a 600-pixel window gives 360.
  const int width = qBound(360, window->width() / 2, 640);
  // The row height is at least the font's height plus 4, which still gives a height when the list
  // has no rows.
  const int rowHeight = qMax(list_->sizeHintForRow(0), fontMetrics().height() + 4);
  // An empty result keeps one row of height; the hint then reads "Nothing found".
  const int rows = qBound(1, int(rows_.size()), kVisibleRows);
  list_->setFixedHeight(rowHeight * rows + 2 * list_->frameWidth());
  // The 14 extra pixels are the layout's margins (4 + 4) and its two gaps between widgets (3 + 3).
  const int height = list_->height() + field_->sizeHint().height() + hint_->sizeHint().height() + 14;
  setGeometry((window->width() - width) / 2, qMin(60, window->height() / 10), width, height);
}

void Locator::refill() {
  // Without a row source the list is always empty.
  rows_ = rowSource_ ? rowSource_(field_->text()) : QList<LocatorRow>();
  list_->clear();
  for (const LocatorRow& row : rows_) {
    auto* item = new QListWidgetItem(row.icon, row.name, list_);
    item->setData(kDetailRole, row.detail);
    item->setToolTip(row.detail);
  }
  // The first row is made current so that Enter alone picks it.
  if (!rows_.isEmpty()) list_->setCurrentRow(0);
  hint_->setText(rows_.isEmpty() ? QStringLiteral("Nothing found") : QStringLiteral("↑↓ to pick, Enter to go, Esc to close"));
  place();
}

void Locator::choose(int row) {
  if (row < 0 || row >= rows_.size()) return;
  // This is a copy rather than a reference into rows_, so the emitted row stays valid if a
  // receiver reopens the locator and rows_ is refilled.
  const LocatorRow chosen = rows_.at(row);
  hide();
  emit rowChosen(chosen);
}

bool Locator::eventFilter(QObject* watched, QEvent* event) {
  if (watched == field_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const int count = list_->count();
    switch (key->key()) {
      case Qt::Key_Escape: hide(); return true;
      case Qt::Key_Return:
      case Qt::Key_Enter: choose(list_->currentRow()); return true;
      case Qt::Key_Down:
      case Qt::Key_Up:
      case Qt::Key_PageDown:
      case Qt::Key_PageUp: {
        // With no rows, the navigation keys are swallowed and do nothing.
        if (count == 0) return true;
        const int step = key->key() == Qt::Key_Down ? 1 : key->key() == Qt::Key_Up ? -1
                         : key->key() == Qt::Key_PageDown ? kVisibleRows : -kVisibleRows;
        // Moves stop at the ends instead of wrapping. From row 3, PageUp gives 3 - 12 = -9, which
        // is bounded to 0.
        list_->setCurrentRow(qBound(0, list_->currentRow() + step, count - 1));
        return true;
      }
      default: break;
    }
  }
  // Leaving the field closes the popup, except while the pointer is over the list, so that a click
  // there can still reach itemClicked.
  if (watched == field_ && event->type() == QEvent::FocusOut && !list_->underMouse()) hide();
  return QFrame::eventFilter(watched, event);
}
