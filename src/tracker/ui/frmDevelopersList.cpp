/*
 * Dialog that edits the project's developers in a table whose last row is an add row spanning all
 * three columns. Cell edits pass through DeveloperDelegate::setModelData to commitEdit, which
 * decides whether a cell takes the typed text. Making the add row current inserts a new developer
 * above it and opens its name for editing. The default developer is flagged on its name cell and
 * shown with a green background. apply rewrites the project's developers from the table; OK
 * applies and accepts, while Cancel leaves the project as it was.
 */
#include "tracker/ui/frmDevelopersList.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaProperty>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/UserInterface.h"
#include "project/cProject.h"
#include "tracker/ui/TrackerDialogHeading.h"

namespace {

constexpr int kMarkerRole = Qt::UserRole + 1;   // -1 on the add row, 0 on developer rows
constexpr int kDefaultRole = Qt::UserRole + 2;  // true on the default developer's name cell
const QColor kDefaultBackground(149, 221, 180);
const QColor kAddRowText(125, 125, 125);
const QString kTitle = QStringLiteral("Developer List");

// Sends every finished edit through the dialog's checks, and frames the add row.
class DeveloperDelegate : public QStyledItemDelegate {
 public:
  explicit DeveloperDelegate(frmDevelopersList& dialog) : QStyledItemDelegate(&dialog), dialog_(dialog) {}

  // The typed text is read from the editor's user property, and commitEdit, not the model, decides
  // whether the cell changes.
  void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
    const QByteArray property = editor->metaObject()->userProperty().name();
    dialog_.commitEdit(index.row(), index.column(), editor->property(property).toString());
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Developer rows paint as usual, except that a cell with a background (the default developer)
    // drops its selected state so the green stays visible.
    if (index.data(kMarkerRole).toInt() != -1) {
      QStyleOptionViewItem styled = option;
      if (index.data(Qt::BackgroundRole).isValid()) styled.state &= ~QStyle::State_Selected;
      QStyledItemDelegate::paint(painter, styled, index);
      return;
    }
    // The add row shows a framed box with a grey hint instead of cell contents.
    painter->save();
    painter->fillRect(option.rect, option.palette.base());
    painter->setPen(Qt::black);
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    painter->setPen(kAddRowText);
    painter->drawText(option.rect, Qt::AlignCenter, QStringLiteral("Click here to add a new developer"));
    painter->restore();
  }

 private:
  frmDevelopersList& dialog_;
};

}  // namespace

frmDevelopersList::frmDevelopersList(cProject& project, UserInterface& ui, QWidget* parent)
    : QDialog(parent), project_(project), ui_(ui) {
  setObjectName(QStringLiteral("frmDevelopersList"));
  setWindowTitle(kTitle);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(trackerDialogHeading(
      QStringLiteral("The developer's list"),
      QStringLiteral("The developer's list provides a simple way to improve your project organization. Defining the "
                     "'Default Developer' you'll ensure not to be asked to write your developer name. It is not "
                     "necessary to fill this list.")));

  table_ = new QTableWidget(0, 3);
  table_->setHorizontalHeaderLabels({QStringLiteral("Developer name"), QStringLiteral("Real name"), QStringLiteral("E-mail")});
  table_->horizontalHeader()->setSectionsClickable(false);
  table_->horizontalHeader()->setSectionsMovable(false);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setColumnWidth(0, 130);
  table_->setColumnWidth(1, 170);
  table_->verticalHeader()->hide();
  // Rows are the font's height plus 8 pixels.
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Any key press starts editing the current cell.
  table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  table_->setItemDelegate(new DeveloperDelegate(*this));
  // The filter catches Delete on the table for deleteSelected.
  table_->installEventFilter(this);
  layout->addWidget(table_);

  for (const cDeveloper& developer : project.devcol)
    appendRow(developer.Name(), developer.RealName(), developer.Mail(), table_->rowCount());
  appendAddRow();
  const QString defaultDev = project.devcol.defaultDev();
  // The default is found by exact name; makeDefault works on the current row, so that row is made
  // current first.
  for (int row = 0; row < addRow() && !defaultDev.isEmpty(); ++row)
    if (table_->item(row, 0)->text() == defaultDev) {
      table_->setCurrentCell(row, 0);
      makeDefault();
      break;
    }
  // Connected only after the default row is selected, so that selection cannot trigger the add-row
  // handler.
  connect(table_, &QTableWidget::currentCellChanged, this, [this](int row) { onCurrentRowChanged(row); });

  auto* buttonRow = new QHBoxLayout;
  auto* makeDefaultButton = new QPushButton(QStringLiteral("Make default developer"));
  auto* buttons = new QDialogButtonBox;
  buttonRow->addWidget(makeDefaultButton);
  buttonRow->addWidget(buttons, 1);
  QPushButton* ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
  QPushButton* applyButton = buttons->addButton(QStringLiteral("&Apply"), QDialogButtonBox::ApplyRole);
  ok->setDefault(true);
  makeDefaultButton->setAutoDefault(false);
  applyButton->setAutoDefault(false);
  connect(makeDefaultButton, &QPushButton::clicked, this, &frmDevelopersList::makeDefault);
  connect(applyButton, &QPushButton::clicked, this, &frmDevelopersList::apply);
  // OK writes the table to the project, then closes.
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    apply();
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addLayout(buttonRow);
  // The table must not take the first focus: with no developers that would
  // make the add row current and add one before the user asked.
  ok->setFocus();
  resize(560, 380);
}

// Depends on the add row always being the last row.
int frmDevelopersList::addRow() const { return table_->rowCount() - 1; }

// Inserts at `at`, so the rows below, including the add row, move down one.
void frmDevelopersList::appendRow(const QString& name, const QString& realName, const QString& mail, int at) {
  table_->insertRow(at);
  const QString texts[] = {name, realName, mail};
  for (int column = 0; column < 3; ++column) {
    auto* cell = new QTableWidgetItem(texts[column]);
    cell->setData(kMarkerRole, 0);
    table_->setItem(at, column, cell);
  }
  // The mail cell is styled blue and underlined.
  QTableWidgetItem* mailCell = table_->item(at, 2);
  QFont underlined = mailCell->font();
  underlined.setUnderline(true);
  mailCell->setFont(underlined);
  mailCell->setForeground(QColor(0, 0, 255));
}

void frmDevelopersList::appendAddRow() {
  const int row = table_->rowCount();
  table_->insertRow(row);
  for (int column = 0; column < 3; ++column) {
    auto* cell = new QTableWidgetItem;
    cell->setData(kMarkerRole, -1);
    // The add row can be selected but lacks the editable flag, so it never opens an editor.
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    table_->setItem(row, column, cell);
  }
  table_->setSpan(row, 0, 1, 3);
}

void frmDevelopersList::onCurrentRowChanged(int row) {
  // Only reaching the add row creates a developer.
  if (row < 0 || row != addRow()) return;
  QSet<QString> names;
  for (int r = 0; r < addRow(); ++r) names.insert(table_->item(r, 0)->text());
  int k = 1;
  while (names.contains(QStringLiteral("New Developer %1").arg(k))) ++k;
  // The new row takes the add row's place, so the add row moves down and stays last.
  appendRow(QStringLiteral("New Developer %1").arg(k), QString(), QString(), row);
  // Signals are blocked so that moving the current cell back to the new row does not run this
  // handler again.
  const QSignalBlocker block(table_);
  table_->setCurrentCell(row, 0);
  table_->editItem(table_->item(row, 0));
}

bool frmDevelopersList::commitEdit(int row, int column, const QString& text) {
  // The add row and rows outside the table are refused.
  if (row < 0 || row >= addRow()) return false;
  if (column == 0) {
    if (text.isEmpty()) {
      ui_.message(QStringLiteral("The 'Developer Name' field can't be empty"), MsgIcon::Warning, MsgButtons::Ok, kTitle);
      return false;
    }
    // Names must differ exactly; here letter case counts.
    for (int other = 0; other < addRow(); ++other)
      if (other != row && table_->item(other, 0)->text() == text) {
        ui_.message(QStringLiteral("There is another developer using this name"), MsgIcon::Warning, MsgButtons::Ok, kTitle);
        return false;
      }
  }
  // Real name and e-mail accept any text, including empty text.
  table_->item(row, column)->setText(text);
  return true;
}

void frmDevelopersList::makeDefault() {
  const int row = table_->currentRow();
  // Without a current developer row the mark stays where it was.
  if (row < 0 || row >= addRow()) return;
  for (int r = 0; r < addRow(); ++r) {
    // Only one row keeps the flag and the background; all the others are cleared.
    table_->item(r, 0)->setData(kDefaultRole, r == row);
    for (int column = 0; column < 3; ++column)
      table_->item(r, column)->setBackground(r == row ? QBrush(kDefaultBackground) : QBrush());
  }
}

QString frmDevelopersList::markedDeveloper() const {
  // Returns the first flagged row's name, or empty when none is flagged.
  for (int row = 0; row < addRow(); ++row)
    if (table_->item(row, 0)->data(kDefaultRole).toBool()) return table_->item(row, 0)->text();
  return {};
}

void frmDevelopersList::deleteSelected() {
  const int row = table_->currentRow();
  if (row < 0 || row >= addRow()) return;
  // Blocked so that any change of the current cell during the removal does not reach
  // onCurrentRowChanged and add a developer.
  const QSignalBlocker block(table_);
  table_->removeRow(row);
  // The row that takes the deleted row's place becomes current, or the last developer row if the
  // deleted one was last; with no developers left, -1 clears the current cell.
  table_->setCurrentCell(std::min(row, addRow() - 1), 0);
}

void frmDevelopersList::apply() {
  cDeveloperCollection& developers = project_.devcol;
  // The project's collection is cleared and rebuilt in table order, with the default set from the
  // marked row or left empty.
  developers.Clear();
  for (int row = 0; row < addRow(); ++row)
    developers.Add(table_->item(row, 0)->text(), table_->item(row, 1)->text(), table_->item(row, 2)->text());
  developers.setDefaultDev(markedDeveloper());
  project_.noteTrackersChanged();
}

bool frmDevelopersList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == table_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    // Delete is consumed here, even when no developer row is current.
    deleteSelected();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}
