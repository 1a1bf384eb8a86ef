/*
 * Shows a dialog that edits a working copy of the project's tracker collection and writes it back
 * to the project only from apply(), which the Apply and OK buttons call. The combo box lists
 * trackers by name, with each tracker's key as item data. Changing its index runs loadTracker(),
 * which sets currentKey_ and fills the General, Behavior and Columns pages; while it runs,
 * loading_ stops the widgets' change handlers from writing back. Edits are committed per widget
 * (checkboxes on toggle, line edits on editingFinished) to the tracker that currentTracker() finds
 * by currentKey_. When the copy is empty, a stacked page swaps the tabs for a hint and the commits
 * find no tracker.
 */
#include "tracker/ui/frmTrackerManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/UserInterface.h"
#include "project/cProject.h"
#include "tracker/TrackerTable.h"
#include "tracker/ui/TrackerDialogHeading.h"
#include "tracker/ui/TrackerIconStrip.h"

namespace {

const QString kTitle = QStringLiteral("Tracker Manager");
// Item data role on the Columns list that holds each column's bit; the itemChanged handler reads
// it back to know which column to switch.
constexpr int kBitRole = Qt::UserRole + 1;

// Returns a new label with no parent, in the bold version of its default font; the layout it is
// added to takes ownership.
QLabel* boldLabel(const QString& text) {
  auto* label = new QLabel(text);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

}  // namespace

frmTrackerManager::frmTrackerManager(cProject& project, const QString& activeName, UserInterface& ui, QWidget* parent)
    : QDialog(parent), project_(project), ui_(ui), copy_(project.colTrackers.Copy()) {
  setObjectName(QStringLiteral("frmTrackerManager"));
  setWindowTitle(kTitle);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(trackerDialogHeading(
      QStringLiteral("Trackers"),
      QStringLiteral("When managing a project, keeping track of issues, requests and other data can be a bit thorny. "
                     "Tesk allows to define trackers, which will help you to store this information in the project "
                     "file.")));
  auto* tabs = new QTabWidget;
  tabs->addTab(buildGeneralPage(), QStringLiteral("General"));
  tabs->addTab(buildBehaviorPage(), QStringLiteral("Behavior"));
  tabs->addTab(buildColumnsPage(), QStringLiteral("Columns"));
  tabsPage_ = tabs;
  emptyPage_ = buildEmptyState();
  // Index 0 is the tabs and index 1 the empty-state page; setEmptyState switches between them.
  pages_ = new QStackedWidget;
  pages_->addWidget(tabsPage_);
  pages_->addWidget(emptyPage_);
  layout->addWidget(pages_, 1);

  auto* trackerRow = new QHBoxLayout;
  auto* add = new QPushButton(QStringLiteral("Add"));
  delete_ = new QPushButton(QStringLiteral("Delete"));
  copy_button_ = new QPushButton(QStringLiteral("Copy"));
  trackerList_ = new QComboBox;
  trackerList_->setMinimumWidth(180);
  // With auto-default off, focusing one of these buttons does not make it the dialog's default, so
  // Enter does not add or delete a tracker.
  for (QPushButton* button : {add, delete_, copy_button_}) {
    button->setAutoDefault(false);
    trackerRow->addWidget(button);
  }
  trackerRow->addStretch();
  trackerRow->addWidget(new QLabel(QStringLiteral("Selected tracker:")));
  trackerRow->addWidget(trackerList_);
  layout->addLayout(trackerRow);
  connect(add, &QPushButton::clicked, this, &frmTrackerManager::addTracker);
  connect(delete_, &QPushButton::clicked, this, &frmTrackerManager::deleteTracker);
  // A user selection reloads the pages; fillTrackerList blocks this signal while it rebuilds and
  // then calls loadTracker itself.
  connect(trackerList_, &QComboBox::currentIndexChanged, this, [this] { loadTracker(); });

  auto* buttons = new QDialogButtonBox;
  QPushButton* ok = buttons->addButton(QStringLiteral("&Ok"), QDialogButtonBox::AcceptRole);
  QPushButton* cancel = buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
  QPushButton* applyButton = buttons->addButton(QStringLiteral("&Apply"), QDialogButtonBox::ApplyRole);
  for (QPushButton* button : {ok, applyButton}) button->setAutoDefault(false);
  // Cancel is the default button, so Enter reaches Cancel rather than OK or Apply.
  cancel->setDefault(true);
  connect(applyButton, &QPushButton::clicked, this, &frmTrackerManager::apply);
  // OK applies before closing; Cancel only rejects, so edits left in copy_ are not written to the
  // project.
  connect(ok, &QPushButton::clicked, this, [this] {
    apply();
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  layout->addWidget(buttons);

  // Takes the key of the first tracker whose name equals activeName exactly; with no match
  // activeKey stays empty and fillTrackerList falls back to the first entry.
  QString activeKey;
  for (const cTracker& tracker : copy_)
    if (tracker.Name() == activeName) {
      activeKey = tracker.Key();
      break;
    }
  fillTrackerList(activeKey);
  resize(560, 470);
}

QWidget* frmTrackerManager::buildGeneralPage() {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  auto* form = new QFormLayout;
  column->addLayout(form);
  column->addStretch();
  name_ = new QLineEdit;
  description_ = new QLineEdit;
  icons_ = new TrackerIconStrip;
  auto* scroll = new QScrollArea;
  scroll->setWidget(icons_);
  // The fixed height fits the strip plus a horizontal scroll bar and 4 pixels, so only horizontal
  // scrolling is needed.
  scroll->setFixedHeight(icons_->height() + scroll->horizontalScrollBar()->sizeHint().height() + 4);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* strip = new QHBoxLayout;
  strip->addWidget(scroll, 1);
  for (const char* text : {"<", ">"}) {
    auto* button = new QToolButton;
    button->setText(QString::fromLatin1(text));
    // Each click moves the scroll bar by half the scroll area's width, to the left for '<': with a
    // 300-pixel area that is 150. QScrollBar clamps the value to its range.
    const int step = text[0] == '<' ? -1 : 1;
    connect(button, &QToolButton::clicked, this, [this, scroll, step] {
      scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->value() + step * scroll->width() / 2);
      // Focus goes back to the strip instead of staying on the arrow button.
      icons_->setFocus();
    });
    strip->addWidget(button);
  }
  form->addRow(QStringLiteral("&Name:"), name_);
  form->addRow(QStringLiteral("&Description:"), description_);
  form->addRow(QStringLiteral("Icon:"), strip);
  // Name and description are committed when the edit ends, not on every keystroke.
  connect(name_, &QLineEdit::editingFinished, this, &frmTrackerManager::commitName);
  connect(description_, &QLineEdit::editingFinished, this, &frmTrackerManager::commitDescription);
  connect(icons_, &TrackerIconStrip::iconPicked, this, [this](int index) {
    // Unlike the checkbox handlers this one has no loading_ guard; it writes the picked index to
    // the current tracker, if there is one.
    if (cTracker* tracker = currentTracker()) tracker->setIconIndex(index);
  });
  return page;
}

QWidget* frmTrackerManager::buildBehaviorPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  showDescription_ = new QCheckBox(QStringLiteral("Show detailed description."));
  autoExpand_ = new QCheckBox(QStringLiteral("Autoexpand selected items"));
  colorByPriority_ = new QCheckBox(QStringLiteral("Color items by priority"));
  colorOld_ = new QCheckBox(QStringLiteral("Mark in red the date of items older than"));
  days_ = new QLineEdit;
  // Three characters cap the typed value at 999.
  days_->setMaxLength(3);
  days_->setFixedWidth(days_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
  auto* hideClosed = new QCheckBox(QStringLiteral("Mark closed items as 'Hidden' after"));
  auto* hideDays = new QLineEdit(QStringLiteral("7"));
  // setFixedWidth above already set days_'s width, so this row's box matches it.
  hideDays->setFixedWidth(days_->width());
  auto* hideLabel = new QLabel(QStringLiteral("days of its closing date."));
  for (QWidget* widget : std::initializer_list<QWidget*>{hideClosed, hideDays, hideLabel}) widget->setEnabled(false);

  auto* expandRow = new QHBoxLayout;
  expandRow->addSpacing(20);
  expandRow->addWidget(autoExpand_);
  auto* oldRow = new QHBoxLayout;
  oldRow->addWidget(colorOld_);
  oldRow->addWidget(days_);
  oldRow->addWidget(new QLabel(QStringLiteral("days.")));
  oldRow->addStretch();
  auto* hideRow = new QHBoxLayout;
  hideRow->addWidget(hideClosed);
  hideRow->addWidget(hideDays);
  hideRow->addWidget(hideLabel);
  hideRow->addStretch();
  layout->addWidget(showDescription_);
  layout->addLayout(expandRow);
  layout->addWidget(colorByPriority_);
  layout->addLayout(oldRow);
  layout->addLayout(hideRow);
  layout->addStretch();

  // Turning Show description off disables and unchecks Auto expand. That uncheck fires the
  // autoExpand_ handler, which also clears the tracker's flag. loading_ keeps the values
  // loadTracker sets from being written back.
  connect(showDescription_, &QCheckBox::toggled, this, [this](bool on) {
    autoExpand_->setEnabled(on);
    if (!on) autoExpand_->setChecked(false);
    if (cTracker* tracker = currentTracker(); tracker && !loading_) tracker->setShowDescription(on);
  });
  connect(autoExpand_, &QCheckBox::toggled, this, [this](bool on) {
    if (cTracker* tracker = currentTracker(); tracker && !loading_) tracker->setAutoExpandSelItems(on);
  });
  connect(colorByPriority_, &QCheckBox::toggled, this, [this](bool on) {
    if (cTracker* tracker = currentTracker(); tracker && !loading_) tracker->setColorItemsByPriority(on);
  });
  connect(colorOld_, &QCheckBox::toggled, this, [this](bool on) {
    // The days box is usable only while old items are colored.
    days_->setEnabled(on);
    if (cTracker* tracker = currentTracker(); tracker && !loading_) tracker->setColorOldItems(on);
  });
  connect(days_, &QLineEdit::editingFinished, this, &frmTrackerManager::commitDays);
  return page;
}

QWidget* frmTrackerManager::buildColumnsPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* label = new QLabel(QStringLiteral("Visible &columns:"));
  columns_ = new QListWidget;
  // The buddy lets the label's Alt+C shortcut focus the list.
  label->setBuddy(columns_);
  layout->addWidget(label);
  layout->addWidget(columns_);
  // itemChanged also fires while loadTracker adds and checks items; loading_ keeps those from
  // being written to the tracker.
  connect(columns_, &QListWidget::itemChanged, this, [this](QListWidgetItem* entry) {
    if (cTracker* tracker = currentTracker(); tracker && !loading_)
      tracker->setColumnVisible(entry->data(kBitRole).toInt(), entry->checkState() == Qt::Checked);
  });
  return page;
}

QWidget* frmTrackerManager::buildEmptyState() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addStretch();
  QLabel* title = boldLabel(QStringLiteral("You haven't added any tracker yet"));
  auto* hint = new QLabel(QStringLiteral("Use the add button bellow to add a new tracker"));
  for (QLabel* label : {title, hint}) {
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
  }
  layout->addStretch();
  return page;
}

cTracker* frmTrackerManager::currentTracker() const {
  // An empty key gives null, which each commit and handler checks before writing.
  return currentKey_.isEmpty() ? nullptr : copy_.item(currentKey_);
}

bool frmTrackerManager::isEmptyStateShown() const { return pages_->currentWidget() == emptyPage_; }

void frmTrackerManager::setEmptyState(bool empty) {
  pages_->setCurrentWidget(empty ? emptyPage_ : tabsPage_);
  delete_->setEnabled(!empty);
  copy_button_->setEnabled(!empty);
  // Clearing the key makes currentTracker() return null, so the hidden tabs' widgets write to no
  // tracker.
  if (empty) currentKey_.clear();
}

// Entries carry their tracker's key: names may differ only in letter case.
void frmTrackerManager::fillTrackerList(const QString& selectKey) {
  {
    // Blocks currentIndexChanged while the list is cleared and refilled, so loadTracker runs once,
    // below, instead of once per change.
    const QSignalBlocker block(trackerList_);
    trackerList_->clear();
    for (const cTracker& tracker : copy_) trackerList_->addItem(tracker.Name(), tracker.Key());
    const int index = trackerList_->findData(selectKey);
    // A key that is not found gives -1, so the first entry is chosen; on an empty list the index
    // stays -1.
    trackerList_->setCurrentIndex(index >= 0 ? index : 0);
  }
  // The page switch comes before loadTracker: with no trackers the key is cleared, and loadTracker
  // finds index -1 and returns early.
  setEmptyState(copy_.Count() == 0);
  loadTracker();
}

void frmTrackerManager::loadTracker() {
  const int index = trackerList_->currentIndex();
  // The combo's index, not the old currentKey_, decides the tracker; index -1 gives an empty key.
  currentKey_ = index >= 0 ? trackerList_->itemData(index).toString() : QString();
  cTracker* tracker = currentTracker();
  if (!tracker) return;
  // While loading_ is set, the checkbox and column handlers only adjust widgets and do not touch
  // the tracker.
  loading_ = true;
  name_->setText(tracker->Name());
  description_->setText(tracker->Description());
  icons_->setIconIndex(tracker->IconIndex());
  // Auto expand needs Show description: a tracker with auto expand on but description off is
  // changed in the copy to show it.
  if (tracker->AutoExpandSelItems()) tracker->setShowDescription(true);
  showDescription_->setChecked(tracker->ShowDescription());
  // Set directly because setChecked does not fire toggled when the state is unchanged, so the
  // handler would not update it.
  autoExpand_->setEnabled(tracker->ShowDescription());
  autoExpand_->setChecked(tracker->AutoExpandSelItems());
  colorByPriority_->setChecked(tracker->ColorItemsByPriority());
  colorOld_->setChecked(tracker->ColorOldItems());
  // For the same reason, the enabled state is set here rather than left to the toggled handler.
  days_->setEnabled(tracker->ColorOldItems());
  days_->setText(QString::number(tracker->OldItemsDays()));
  // The list is rebuilt for each tracker from the table's column definitions.
  columns_->clear();
  for (const trackertable::Column& c : trackertable::columns()) {
    // The description column is left out of the list, so this page never calls setColumnVisible
    // for it.
    if (c.number == trackertable::kDescription) continue;
    auto* entry = new QListWidgetItem(QString::fromLatin1(c.name), columns_);
    entry->setData(kBitRole, c.bit);
    entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    // The checked state comes from the tracker's visibility bit for that column.
    entry->setCheckState(tracker->ColumnVisible(c.bit) ? Qt::Checked : Qt::Unchecked);
  }
  loading_ = false;
}

void frmTrackerManager::refuseField(QLineEdit& box, const QString& message, const QString& title,
                                    const QString& previous) {
  // The message takes the focus, which ends the edit once more: that one is not checked.
  refusing_ = true;
  ui_.message(message, MsgIcon::Critical, MsgButtons::Ok, title);
  // The field goes back to the value the tracker still holds.
  box.setText(previous);
  refusing_ = false;
  // Focus returns with the text selected so the user can type a new value.
  box.setFocus();
  box.selectAll();
}

void frmTrackerManager::commitName() {
  cTracker* tracker = currentTracker();
  // Returns without change when there is no tracker, while a refusal is underway, or when the text
  // equals the current name exactly.
  if (!tracker || refusing_ || name_->text() == tracker->Name()) return;
  const QString name = name_->text();
  // 0 means no tracker has that name, the same value addTracker's loop looks for.
  const int32_t id = copy_.IndexForName(name);
  // IDs against IDs: a tracker may take its own name in other letter case.
  if (id != 0 && id != tracker->ID()) {
    // An empty title is passed; the message itself quotes the clashing name.
    refuseField(*name_, QStringLiteral("There is another tracker with the name '") + name + QLatin1Char('\''), QString(),
                tracker->Name());
    return;
  }
  tracker->setName(name);
  // Refills the combo so it shows the new name, reselecting by the unchanged key.
  fillTrackerList(tracker->Key());
}

void frmTrackerManager::commitDescription() {
  // Any text, empty included, is stored as it is.
  if (cTracker* tracker = currentTracker()) tracker->setDescription(description_->text());
}

void frmTrackerManager::commitDays() {
  cTracker* tracker = currentTracker();
  if (!tracker || refusing_) return;
  bool numeric = false;
  // toShort on the trimmed text: ' 45 ' gives 45, while 'abc' or an empty box sets numeric to
  // false.
  const int days = days_->text().trimmed().toShort(&numeric);
  // Only values from 1 up are kept, so '0' is refused too; the three-character limit keeps the top
  // at 999.
  if (numeric && days > 0) {
    tracker->setOldItemsDays(days);
    return;
  }
  // On refusal the box is reset to the tracker's stored day count.
  refuseField(*days_, QStringLiteral("Please, enter a numeric value between 0 and 999 "), kTitle,
              QString::number(tracker->OldItemsDays()));
}

void frmTrackerManager::addTracker() {
  // Finds the smallest free number: with '<New Tracker> 1' and '2' taken, k ends at 3.
  int k = 1;
  while (copy_.IndexForName(QStringLiteral("<New Tracker> %1").arg(k)) != 0) ++k;
  const cTracker& added = copy_.AddWithDefaults(QStringLiteral("<New Tracker> %1").arg(k));
  // Selects the new tracker by its key and puts the cursor in its name so it can be renamed at
  // once.
  fillTrackerList(added.Key());
  name_->setFocus();
  name_->selectAll();
}

void frmTrackerManager::deleteTracker() {
  cTracker* tracker = currentTracker();
  if (!tracker) return;
  // The combo index is read before Remove, while it still points at the deleted entry.
  const int index = trackerList_->currentIndex();
  copy_.Remove(tracker->Key());
  // Cleared so nothing writes to the removed tracker before the refill.
  currentKey_.clear();
  // Picks the tracker at position max(1, index) of the shrunk collection. If item gives null, the
  // key is empty and fillTrackerList falls back to the first entry, or to the empty page when none
  // are left.
  const cTracker* before = copy_.item(std::max(1, index));
  fillTrackerList(before ? before->Key() : QString());
}

void frmTrackerManager::apply() {
  // Hands the whole working copy to the project's collection through CopyIn, then calls
  // noteTrackersChanged; copy_ stays open for further edits.
  copy_.CopyIn(project_.colTrackers);
  project_.noteTrackersChanged();
}
