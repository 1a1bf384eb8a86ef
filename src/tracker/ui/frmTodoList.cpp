/*
 * Tracker panel: a stack of three pages, namely the item table with tracker tabs beneath it, an
 * empty state that links to the Tracker Manager when the project has no trackers, and a blank page
 * when no project is open. The active tracker is kept by key (atKey_) and the edited item by ID
 * (aiId_), and both are looked up again on each use through AT() and ai(). Changes go to the
 * project through noteChanged, and the model's trackersChanged signal calls Update unless
 * sortingOnly_ is set. Row heights for descriptions come from the delegate and are cached per item
 * ID.
 */
#include "tracker/ui/frmTodoList.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QTableView>
#include <QVBoxLayout>

#include "project/ProjectModel.h"
#include "tracker/OleDate.h"
#include "tracker/TrackerTable.h"
#include "tracker/ui/TrackerIcons.h"
#include "tracker/ui/TrackerItemDelegate.h"
#include "tracker/ui/TrackerItemModel.h"
#include "tracker/ui/frmDevelopersList.h"
#include "tracker/ui/frmTrackerItem.h"
#include "tracker/ui/frmTrackerManager.h"

using namespace trackertable;

namespace {

// Width for columns that give none of their own.
constexpr int kDefaultTextColumnWidth = 110;
const QColor kTableBackground(236, 240, 240);

}  // namespace

frmTodoList::frmTodoList(ProjectModel& model, UserInterface& ui, QWidget* parent)
    : QWidget(parent), projectModel_(model), ui_(ui) {
  setObjectName(QStringLiteral("frmTodoList"));
  setWindowTitle(QStringLiteral("Vesko Tracker"));
  // Pages are switched with setCurrentWidget, so the order in which they are added does not
  // matter.
  pages_ = new QStackedWidget(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pages_);

  contentPage_ = new QWidget;
  auto* content = new QVBoxLayout(contentPage_);
  content->setContentsMargins(0, 0, 0, 0);
  content->setSpacing(0);
  buildTable();
  tabs_ = new QTabBar;
  // The tab bar sits below the table and has tabs at its bottom edge.
  tabs_->setShape(QTabBar::RoundedSouth);
  tabs_->setDrawBase(false);
  tabs_->setExpanding(false);
  tabs_->setContextMenuPolicy(Qt::CustomContextMenu);
  content->addWidget(table_);
  content->addWidget(tabs_);
  blankPage_ = new QWidget;
  emptyPage_ = buildEmptyState();
  pages_->addWidget(contentPage_);
  pages_->addWidget(emptyPage_);
  pages_->addWidget(blankPage_);

  connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
    // Index -1 occurs when the last tab goes; a tab's data is its tracker's ID, turned into a key
    // with hexKey.
    if (index < 0 || !project()) return;
    if (cTracker* tracker = project()->colTrackers.item(hexKey(tabs_->tabData(index).toInt()))) showTracker(*tracker);
  });
  connect(tabs_, &QTabBar::customContextMenuRequested, this, [this](const QPoint& pos) {
    const int index = tabs_->tabAt(pos);
    // Right-clicking a tab makes it current first, and that shows its tracker, so the menu acts on
    // the tracker clicked.
    if (index >= 0) tabs_->setCurrentIndex(index);
    popUpContextMenu();
  });
  // Another project: nothing of what was shown carries over, not even a tab's ID.
  connect(&projectModel_, &ProjectModel::projectChanged, this, [this] {
    shownName_.clear();
    // Tabs are removed silently so that no tracker is shown in the middle of the change.
    const QSignalBlocker block(tabs_);
    while (tabs_->count()) tabs_->removeTab(0);
    Update();
  });
  connect(&projectModel_, &ProjectModel::trackersChanged, this, [this] {
    // The panel's own sort change is already on screen and needs no rebuild.
    if (!sortingOnly_) Update();
  });
  Update();
}

frmTodoList::~frmTodoList() = default;

cProject* frmTodoList::project() const { return projectModel_.CurrentProject(); }

void frmTodoList::buildTable() {
  table_ = new QTableView;
  // The model is parented to the table, which therefore owns it.
  model_ = new TrackerItemModel(table_);
  table_->setModel(model_);
  delegate_ = new TrackerItemDelegate(*table_);
  table_->setItemDelegate(delegate_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setShowGrid(false);
  table_->setWordWrap(false);
  table_->setContextMenuPolicy(Qt::CustomContextMenu);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  // The default row height, which the delegate treats as one line: the font's height plus 6
  // pixels.
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  // Rows differ in height, so scrolling goes by pixels rather than by rows.
  table_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  QPalette palette = table_->palette();
  palette.setColor(QPalette::Base, kTableBackground);
  table_->setPalette(palette);

  QHeaderView* header = table_->horizontalHeader();
  header->setSectionsClickable(true);
  header->setSectionsMovable(false);
  header->setHighlightSections(false);
  header->setStretchLastSection(false);
  header->setMinimumSectionSize(20);
  // Dates in the user's format may need more than the classic width.
  const int dateWidth = table_->fontMetrics().horizontalAdvance(shortDate(oledate::fromDate(QDate(2000, 12, 30)))) + 10;
  for (const Column& c : columns()) {
    const int section = c.number - 1;
    // A date column is widened to fit a sample date plus 10 pixels when its own width is smaller.
    int width = c.width > 0 ? c.width : kDefaultTextColumnWidth;
    if (c.sortKind == SortKind::Date) width = std::max(width, dateWidth);
    table_->setColumnWidth(section, width);
    // Fixed-width columns cannot be dragged to another width.
    if (c.fixedWidth) header->setSectionResizeMode(section, QHeaderView::Fixed);
  }
  // The description is drawn under each row, never as a column of its own.
  table_->setColumnHidden(kDescription - 1, true);

  connect(header, &QHeaderView::sectionClicked, this, &frmTodoList::onHeaderClicked);
  // Descriptions wrap in the new widths once the user has finished a drag step.
  heightsTimer_.setSingleShot(true);
  connect(&heightsTimer_, &QTimer::timeout, this, [this] {
    // Fitted heights depend on column widths, so the cache is dropped before heights are applied
    // again.
    fittedHeights_.clear();
    applyRowHeights();
  });
  connect(header, &QHeaderView::sectionResized, this, [this] {
    // Skipped while showTracker or a sort hides columns (refilling_). A zero timeout, restarted by
    // each resize, merges a burst of resize signals into one recomputation.
    if (const cTracker* tracker = AT(); tracker && tracker->ShowDescription() && !refilling_) heightsTimer_.start(0);
  });
  connect(table_, &QTableView::doubleClicked, this,
          [this](const QModelIndex& index) { onCellActivated(index.row(), index.column() + 1); });
  connect(table_, &QTableView::customContextMenuRequested, this, [this] { popUpContextMenu(); });
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { expandSelectedRow(); });
  table_->installEventFilter(this);
}

QWidget* frmTodoList::buildEmptyState() {
  auto* page = new QWidget;
  page->setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(page);
  auto* title = new QLabel(QStringLiteral("There are no available trackers"));
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  auto* hint = new QLabel(QStringLiteral(
      "To add new trackers go to the <a href=\"manager\" style=\"color: rgb(0, 0, 192);\">Tracker Manager</a>"));
  hint->setObjectName(QStringLiteral("trackerManagerLink"));
  hint->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  // Any link in the hint opens the Tracker Manager.
  connect(hint, &QLabel::linkActivated, this, [this] { openTrackerManager(); });
  // Wrapping lines keep the panel from widening a narrow window.
  for (QLabel* label : {title, hint}) {
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
  }
  layout->addStretch();
  layout->addWidget(title);
  layout->addWidget(hint);
  layout->addStretch();
  return page;
}

cTracker* frmTodoList::AT() const {
  cProject* open = project();
  // Null with no project or no active key.
  if (!open || atKey_.isEmpty()) return nullptr;
  return open->colTrackers.item(atKey_);
}

cTrackerItem* frmTodoList::ai() const {
  cTracker* tracker = AT();
  // Null unless an edit is in progress, since aiId_ is -1 otherwise.
  return tracker && aiId_ >= 0 ? tracker->item(hexKey(aiId_)) : nullptr;
}

bool frmTodoList::isEmptyStateShown() const { return pages_->currentWidget() == emptyPage_; }

void frmTodoList::Update() {
  cProject* open = project();
  // Without a project, everything shown is dropped, the tabs are removed silently and the blank
  // page is shown.
  if (!open) {
    atKey_.clear();
    shownName_.clear();
    model_->clear();
    const QSignalBlocker block(tabs_);
    while (tabs_->count()) tabs_->removeTab(0);
    pages_->setCurrentWidget(blankPage_);
    return;
  }
  // The active tracker may be gone (the manager replaces them all): start
  // from the first and let the tabs pick the one shown before by ID.
  atKey_ = open->colTrackers.Count() ? open->colTrackers.item(1)->Key() : QString();
  RefreshTabs();
}

// Rebuilds the tabs from the project's trackers, keeps the one current before by its ID, and shows
// that tracker.
void frmTodoList::RefreshTabs() {
  cProject* open = project();
  if (!open) return;
  // The tracker ID of the current tab, or 0 when there is no tab.
  const int remembered = tabs_->currentIndex() >= 0 ? tabs_->tabData(tabs_->currentIndex()).toInt() : 0;
  {
    // Tabs are added silently so that no tracker is shown for each one; if the remembered ID is
    // gone, the first tab stays current.
    const QSignalBlocker block(tabs_);
    while (tabs_->count()) tabs_->removeTab(0);
    for (const cTracker& tracker : open->colTrackers) {
      const int index = tabs_->addTab(QIcon(trackericons::trackerIcon(tracker.IconIndex())), tracker.Name());
      tabs_->setTabData(index, tracker.ID());
    }
    for (int i = 0; i < tabs_->count(); ++i)
      if (tabs_->tabData(i).toInt() == remembered) {
        tabs_->setCurrentIndex(i);
        break;
      }
  }
  // A tab bar not shown yet keeps the size it had without tabs in its
  // layout: the bar would stay zero high once the panel shows.
  tabs_->updateGeometry();
  if (open->colTrackers.Count() == 0) {
    setEmptyState(true);
    return;
  }
  setEmptyState(false);
  // By the tab's ID, not its caption: two names may differ only in letter case.
  if (cTracker* tracker = open->colTrackers.item(hexKey(tabs_->tabData(tabs_->currentIndex()).toInt())))
    showTracker(*tracker);
}

void frmTodoList::setEmptyState(bool empty) {
  // Kept so that setShowTabs never brings the tab bar back on the empty page.
  noTrackers_ = empty;
  if (empty) {
    atKey_.clear();
    shownName_.clear();
    model_->clear();
  }
  pages_->setCurrentWidget(empty ? emptyPage_ : contentPage_);
  tabs_->setVisible(!empty && showTabs_);
}

void frmTodoList::setShowTabs(bool show) {
  showTabs_ = show;
  // Tabs show only when asked for and when there are trackers.
  tabs_->setVisible(show && !noTrackers_);
}

void frmTodoList::setShowHidden(bool show) {
  showHidden_ = show;
  if (cTracker* tracker = AT()) showTracker(*tracker);
}

int frmTodoList::selectedRow() const {
  const QModelIndexList rows = table_->selectionModel()->selectedRows();
  // Selection is single, so the first selected row is the only one.
  return rows.isEmpty() ? -1 : rows.first().row();
}

void frmTodoList::selectRow(int row) {
  // An out-of-range row, such as -1 from rowOfId, clears the selection.
  if (row < 0 || row >= model_->rowCount()) {
    table_->clearSelection();
    return;
  }
  // The Summary cell becomes current before the row is selected.
  table_->setCurrentIndex(model_->index(row, kSummary - 1));
  table_->selectRow(row);
}

void frmTodoList::showTracker(cTracker& tracker) {
  // Painting is suspended and refilling_ set, so that hiding columns neither repaints nor starts
  // the height timer.
  table_->setUpdatesEnabled(false);
  refilling_ = true;
  // The same tracker shown again keeps its scroll position and selected item. For example, if item
  // 42 was selected, rowOfId finds it in its new row after the refill, or gives -1 and clears the
  // selection if it is now hidden; another tracker starts at the top with nothing selected.
  const bool same = tracker.Name() == shownName_;
  const int scroll = same ? table_->verticalScrollBar()->value() : 0;
  const int selectedRowNow = selectedRow();
  const int32_t selectedId = same && selectedRowNow >= 0 ? model_->rowAt(selectedRowNow).id : -1;
  for (const Column& c : columns())
    if (c.number != kDescription) table_->setColumnHidden(c.number - 1, !tracker.ColumnVisible(c.bit));
  atKey_ = tracker.Key();
  shownName_ = tracker.Name();
  fillRows(tracker);
  updateHeaderIcons(tracker);
  if (selectedId >= 0) selectRow(model_->rowOfId(selectedId));
  table_->verticalScrollBar()->setValue(scroll);
  refilling_ = false;
  table_->setUpdatesEnabled(true);
}

void frmTodoList::fillRows(cTracker& tracker) {
  // The rows are new, so the expanded row and the cached heights no longer apply.
  expandedRow_ = -1;
  fittedHeights_.clear();
  model_->setRows(unsortedRowsOf(tracker), showHidden_, tracker.SortColumn(), tracker.SortOrder());
  applyRowHeights();
}

// Three cases: with descriptions off nothing is done, with auto-expand only the current row grows,
// and otherwise every row gets its fitted height.
void frmTodoList::applyRowHeights() {
  const cTracker* tracker = AT();
  if (!tracker) return;
  QHeaderView* rows = table_->verticalHeader();
  const int lineHeight = rows->defaultSectionSize();
  if (!tracker->ShowDescription()) return;  // a refill starts every row at the default height
  if (tracker->AutoExpandSelItems()) {
    expandedRow_ = -1;
    expandSelectedRow();
    return;
  }
  for (int row = 0; row < model_->rowCount(); ++row) {
    const int height = fittedHeight(row);
    // An empty description fits in the default height, so rows already at that height are left
    // alone and one-line tables make no resize calls.
    if (height != lineHeight || rows->sectionSize(row) != lineHeight) rows->resizeSection(row, height);
  }
}

void frmTodoList::expandSelectedRow() {
  const cTracker* tracker = AT();
  // Used only with auto-expand on; without it, applyRowHeights sizes every row.
  if (!tracker || !tracker->AutoExpandSelItems()) return;
  QHeaderView* rows = table_->verticalHeader();
  // The previously expanded row shrinks back first; the check covers a row count that has since
  // dropped.
  if (expandedRow_ >= 0 && expandedRow_ < model_->rowCount()) rows->resizeSection(expandedRow_, rows->defaultSectionSize());
  expandedRow_ = table_->currentIndex().isValid() ? table_->currentIndex().row() : -1;
  if (expandedRow_ >= 0) rows->resizeSection(expandedRow_, fittedHeight(expandedRow_));
}

int frmTodoList::fittedHeight(int row) {
  const Row& shown = model_->rowAt(row);
  // Cached by item ID rather than by row, so a sort keeps the cache valid and onHeaderClicked does
  // not clear it.
  auto it = fittedHeights_.constFind(shown.id);
  if (it == fittedHeights_.constEnd()) it = fittedHeights_.insert(shown.id, delegate_->fittedHeight(shown.text(kDescription)));
  return *it;
}

void frmTodoList::updateHeaderIcons(const cTracker& tracker) {
  QHeaderView* header = table_->horizontalHeader();
  const int number = tracker.SortColumn();
  // The check box, status and priority columns keep their own pictures.
  const bool arrow = number >= 1 && number <= kColumnCount && !QByteArray(column(number).header).isEmpty();
  header->setSortIndicatorShown(arrow);
  // Sort order 1 is ascending, and any other value is descending.
  if (arrow) header->setSortIndicator(number - 1, tracker.SortOrder() == 1 ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void frmTodoList::onHeaderClicked(int section) {
  cTracker* tracker = AT();
  if (!tracker) return;
  // Every click flips the direction, even on another column: order 1 on column 3, then a click on
  // column 5, sorts column 5 in order 2.
  tracker->setSortOrder(tracker->SortOrder() == 1 ? 2 : 1);
  tracker->setSortColumn(section + 1);
  // Only the order changes: the rows are sorted again, not made again.
  table_->setUpdatesEnabled(false);
  refilling_ = true;
  const int selected = selectedRow();
  const int32_t selectedId = selected >= 0 ? model_->rowAt(selected).id : -1;
  // The selected item is followed by its ID across the re-sort.
  model_->sortBy(tracker->SortColumn(), tracker->SortOrder());
  expandedRow_ = -1;
  applyRowHeights();
  updateHeaderIcons(*tracker);
  if (selectedId >= 0) selectRow(model_->rowOfId(selectedId));
  refilling_ = false;
  table_->setUpdatesEnabled(true);
  // Suppresses the trackersChanged rebuild for this notification only.
  sortingOnly_ = true;
  noteChanged();
  sortingOnly_ = false;
}

void frmTodoList::noteChanged() {
  if (cProject* open = project()) open->noteTrackersChanged();
}

void frmTodoList::onCellActivated(int row, int column) {
  if (row < 0 || row >= model_->rowCount()) return;
  // A double click on the check box column toggles the item's closed state; any other column opens
  // the editor.
  if (column == kCheckBox) {
    toggleClosed(row);
    return;
  }
  selectRow(row);
  editItem();
}

void frmTodoList::toggleClosed(int row) {
  cTracker* tracker = AT();
  if (!tracker || row < 0 || row >= model_->rowCount()) return;
  if (cTrackerItem* item = tracker->item(hexKey(model_->rowAt(row).id))) {
    // A copy taken before the change is passed to noteChange together with the current time.
    const cTrackerItem before = item->Copy();
    item->setClosed(!item->Closed());
    item->noteChange(before, oledate::now());
    noteChanged();
  }
}

void frmTodoList::addItem() {
  cTracker* tracker = AT();
  cProject* open = project();
  if (!tracker || !open) return;
  // The new item gets the default developer as submitter, the same time for creation and
  // modification, and the summary "New".
  cTrackerItem item;
  item.setSubmittedBy(open->devcol.defaultDev());
  const double now = oledate::now();
  item.setDateCreated(now);
  item.setDateModified(now);
  item.setSummary(QStringLiteral("New"));
  // The item is added to the tracker before the editor opens, and aiId_ names it while the dialog
  // runs.
  aiId_ = tracker->AddIndirect(item).ID();
  frmTrackerItem editor(*open, *tracker, *ai(), true, runDialog_, this);
  runDialog_(editor);
  // Cleared so that ai() gives null outside an edit.
  aiId_ = -1;
  noteChanged();
}

void frmTodoList::editItem() {
  cTracker* tracker = AT();
  cProject* open = project();
  const int row = selectedRow();
  if (!tracker || !open || row < 0) return;
  // The item is found by ID from the selected row, so a stale row gives no item and no editor.
  aiId_ = model_->rowAt(row).id;
  cTrackerItem* item = ai();
  if (!item) return;
  frmTrackerItem editor(*open, *tracker, *item, false, runDialog_, this);
  runDialog_(editor);
  aiId_ = -1;
  noteChanged();
}

void frmTodoList::deleteItem() {
  cTracker* tracker = AT();
  const int row = selectedRow();
  if (!tracker || row < 0) return;
  const int32_t id = model_->rowAt(row).id;
  const cTrackerItem* item = tracker->item(hexKey(id));
  if (!item) return;
  const QString question =
      QStringLiteral("Sure to delete the item '") + item->Summary() + QStringLiteral("' ? (This action cannot be undone)");
  // Only an explicit Yes deletes.
  if (ui_.message(question, MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes) return;
  // The table must not keep the removed item: it is refilled at once.
  tracker->Remove(hexKey(id));
  noteChanged();
}

void frmTodoList::openTrackerManager() {
  cProject* open = project();
  if (!open) return;
  const cTracker* tracker = AT();
  // The manager is given the current tracker's name, or an empty string when there is none.
  frmTrackerManager manager(*open, tracker ? tracker->Name() : QString(), ui_, this);
  runDialog_(manager);
  // Update rebuilds the tabs whatever the manager changed.
  Update();
}

void frmTodoList::openDeveloperList() {
  cProject* open = project();
  if (!open) return;
  frmDevelopersList list(*open, ui_, this);
  runDialog_(list);
}

bool frmTodoList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == table_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Delete, Enter or Return, and Space act only when a row is selected and are then consumed.
    if (key->key() == Qt::Key_Delete && selectedRow() >= 0) {
      deleteItem();
      return true;
    }
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && selectedRow() >= 0) {
      editItem();
      return true;
    }
    if (key->key() == Qt::Key_Space && selectedRow() >= 0) {
      toggleClosed(selectedRow());
      return true;
    }
  }
  // Gaining focus expands the selected row when auto-expand is on.
  if (watched == table_ && event->type() == QEvent::FocusIn) expandSelectedRow();
  return QWidget::eventFilter(watched, event);
}

std::unique_ptr<QMenu> frmTodoList::contextMenu() {
  auto menu = std::make_unique<QMenu>(this);
  // Entries are identified by their object names, which runMenuEntry dispatches on.
  auto entry = [](QMenu& parent, const QString& caption, const QString& key, bool checkable = false, bool checked = false) {
    QAction* action = parent.addAction(caption);
    action->setObjectName(key);
    action->setCheckable(checkable);
    action->setChecked(checked);
    return action;
  };
  const bool rowSelected = selectedRow() >= 0;
  const cTracker* tracker = AT();
  entry(*menu, QStringLiteral("Add Item..."), QStringLiteral("AddItem"));
  if (rowSelected) {
    entry(*menu, QStringLiteral("Edit Item..."), QStringLiteral("EditItem"));
    entry(*menu, QStringLiteral("Delete item"), QStringLiteral("DelItem"));
  }
  menu->addSeparator();
  fillVisibleColumnsMenu(*menu->addMenu(QStringLiteral("Visible columns")), tracker);
  int hidden = 0;
  // Counts every hidden item in the tracker, whether or not hidden items are currently shown.
  if (tracker)
    for (const cTrackerItem& item : *tracker) hidden += item.Hidden() ? 1 : 0;
  entry(*menu, QStringLiteral("Show hidden items (%1)").arg(hidden), QStringLiteral("ShowHidden"), true, showHidden_);
  menu->addSeparator();
  fillShowTrackerMenu(*menu->addMenu(QStringLiteral("Show tracker     ")));
  entry(*menu, QStringLiteral("Tracker Manager..."), QStringLiteral("TrackerMan"));
  menu->addSeparator();
  entry(*menu, QStringLiteral("Developers List"), QStringLiteral("DevList"));
  menu->addSeparator();
  entry(*menu, QStringLiteral("Show tabs"), QStringLiteral("ShowTabs"), true, showTabs_);
  // findChildren also reaches the submenus' actions, so without a tracker only the Tracker Manager
  // and Developers List entries stay enabled.
  for (QAction* action : menu->findChildren<QAction*>())
    if (!tracker && action->objectName() != QLatin1String("TrackerMan") && action->objectName() != QLatin1String("DevList"))
      action->setEnabled(false);
  return menu;
}

void frmTodoList::fillVisibleColumnsMenu(QMenu& menu, const cTracker* tracker) {
  menu.setObjectName(QStringLiteral("VisibleColumns"));
  for (const Column& c : columns()) {
    if (c.number == kDescription) continue;
    QAction* action = menu.addAction(QString::fromLatin1(c.name));
    // Keyed "~COL" plus the column number; the column's bit travels in the data as text.
    action->setObjectName(QStringLiteral("~COL%1").arg(c.number));
    action->setCheckable(true);
    action->setChecked(tracker && tracker->ColumnVisible(c.bit));
    action->setData(QString::number(c.bit));
  }
}

void frmTodoList::fillShowTrackerMenu(QMenu& menu) {
  menu.setObjectName(QStringLiteral("SelTracker"));
  if (!project()) return;
  for (const cTracker& tracker : project()->colTrackers) {
    QAction* action = menu.addAction(tracker.Name());
    action->setObjectName(QStringLiteral("~TR") + tracker.Name());
    // Names may differ only in letter case: the entry finds its tracker by key.
    action->setData(tracker.Key());
  }
}

// Dispatches on the entry's object name; "~COL" and "~TR" entries carry their argument in the
// action's data.
void frmTodoList::runMenuEntry(const QAction& entry) {
  const QString key = entry.objectName();
  cTracker* tracker = AT();
  if (key == QLatin1String("AddItem")) addItem();
  else if (key == QLatin1String("EditItem")) editItem();
  else if (key == QLatin1String("DelItem")) deleteItem();
  else if (key == QLatin1String("ShowHidden")) setShowHidden(!showHidden_);
  else if (key == QLatin1String("TrackerMan")) openTrackerManager();
  else if (key == QLatin1String("DevList")) openDeveloperList();
  else if (key == QLatin1String("ShowTabs")) setShowTabs(!showTabs_);
  else if (key.startsWith(QLatin1String("~COL")) && tracker) {
    // The entry's own check mark has already flipped when a menu returns it.
    const int32_t bit = entry.data().toString().toInt();
    // The new state is taken from the tracker rather than from the action's check mark.
    tracker->setColumnVisible(bit, !tracker->ColumnVisible(bit));
    noteChanged();
  } else if (key.startsWith(QLatin1String("~TR")) && project()) {
    // The tab is moved silently and the tracker is then shown directly, so it is shown only once.
    cTracker* chosen = project()->colTrackers.item(entry.data().toString());
    if (!chosen) return;
    for (int i = 0; i < tabs_->count(); ++i)
      if (tabs_->tabData(i).toInt() == chosen->ID()) {
        const QSignalBlocker block(tabs_);
        tabs_->setCurrentIndex(i);
      }
    showTracker(*chosen);
  }
}

void frmTodoList::popUpContextMenu() {
  std::unique_ptr<QMenu> menu = contextMenu();
  // The chosen action belongs to the menu, which is still alive while the entry runs and is
  // deleted afterwards.
  if (const QAction* chosen = menu->exec(QCursor::pos())) runMenuEntry(*chosen);
}
