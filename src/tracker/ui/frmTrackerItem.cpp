/*
 * Edits one tracker item in a modal dialog with a single General page. The constructor builds the
 * widgets and then showItem copies the item's fields into them. On OK, done() calls storeItem to
 * write them back and record the change. On any other close, done() removes a new item from its
 * tracker again. The category and developer lists are rebuilt after their editors run through the
 * injected dialog runner, which keeps the user's choice when it still exists.
 */
#include "tracker/ui/frmTrackerItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>

#include "project/cProject.h"
#include "tracker/OleDate.h"
#include "tracker/ui/TrackerDialogHeading.h"
#include "tracker/ui/frmCategoriesEditor.h"
#include "tracker/ui/frmDevelopersList.h"

namespace {

const QString kNone = QStringLiteral("<None>");

// "ddddd at ttttt": the short date, the word at, the time with seconds.
QString dateAndTime(double oleDate) {
  const QDateTime date = oledate::toDateTime(oleDate);
  if (!date.isValid()) return {};
  const QLocale locale;
  QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
  if (!timeFormat.contains(QLatin1Char('s'))) timeFormat.replace(QLatin1String("mm"), QLatin1String("mm:ss"));
  return locale.toString(date.date(), QLocale::ShortFormat) + QStringLiteral(" at ") +
         locale.toString(date.time(), timeFormat);
}

// Selects `value` in a list that starts with "<None>"; a value the list
// does not offer (renamed or removed since) is added at the end, so OK
// keeps it.
void choose(QComboBox& list, const QString& value) {
  // An empty value selects "<None>" at index 0 instead of being appended as an entry.
  if (value.isEmpty()) {
    list.setCurrentIndex(0);
    return;
  }
  int index = list.findText(value, Qt::MatchExactly);
  if (index < 0) {
    list.addItem(value);
    index = list.count() - 1;
  }
  list.setCurrentIndex(index);
}

// Index 0 ("<None>") and index -1 (no current item) both read back as an empty string, so "<None>"
// is never stored as a name.
QString chosen(const QComboBox& list) { return list.currentIndex() <= 0 ? QString() : list.currentText(); }

QToolButton* editIcon(const QString& name) {
  auto* button = new QToolButton;
  button->setObjectName(name);
  button->setIcon(QIcon::fromTheme(QStringLiteral("document-edit")));
  // With no themed icon, the button shows an ellipsis so it still has something to click.
  if (button->icon().isNull()) button->setText(QStringLiteral("…"));
  button->setAutoRaise(true);
  button->setToolTip(QStringLiteral("Edit the list"));
  return button;
}

}  // namespace

frmTrackerItem::frmTrackerItem(cProject& project, cTracker& tracker, cTrackerItem& item, bool bIsNew,
                               DialogRunner runDialog, QWidget* parent)
    : QDialog(parent), project_(project), tracker_(tracker), item_(item), bIsNew_(bIsNew), runDialog_(std::move(runDialog)) {
  setObjectName(QStringLiteral("frmTrackerItem"));
  setWindowTitle(QStringLiteral("Tracker item"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(trackerDialogHeading(
      QStringLiteral("Adding / Editing Tracker items"),
      QStringLiteral("Tracker items store information about bugs, issues, etc. manteining their changes record. "
                     "Items marked with the 'Hidden' flag will not be shown by default in the item list.")));
  auto* tabs = new QTabWidget;
  tabs->addTab(buildGeneralPage(), QStringLiteral("General"));
  layout->addWidget(tabs);
  auto* buttons = new QDialogButtonBox;
  buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // Filled only after the constructor has built every widget that showItem writes to; the width is
  // fixed at 520 and the height comes from the filled layout.
  showItem();
  resize(520, sizeHint().height());
}

QWidget* frmTrackerItem::buildGeneralPage() {
  auto* page = new QWidget;
  auto* form = new QFormLayout(page);
  summary_ = new QLineEdit;
  description_ = new QPlainTextEdit;
  description_->setTabChangesFocus(true);
  description_->setMinimumHeight(90);
  category_ = new QComboBox;
  module_ = new QComboBox;
  // Editable with NoInsert: typed text is not added to the list, but storeItem reads currentText,
  // so a free-typed module is still saved.
  module_->setEditable(true);
  module_->setInsertPolicy(QComboBox::NoInsert);
  // Files() is read with indices 1 through count(), and each entry is dereferenced to its text.
  for (int i = 1; i <= project_.Files().count(); ++i) module_->addItem(*project_.Files().at(i));
  priority_ = new QComboBox;
  // Entry i stands for priority 5 - i, so index 0 is 5 and index 4 is 1; showItem and storeItem
  // both use this mapping.
  priority_->addItems({QStringLiteral("5 - Highest"), QStringLiteral("4 - Hight"), QStringLiteral("3 - Medium"),
                       QStringLiteral("2 - Low"), QStringLiteral("1 - Lowest")});
  assignedTo_ = new QComboBox;
  submittedBy_ = new QComboBox;
  locked_ = new QCheckBox(QStringLiteral("Locked"));
  hidden_ = new QCheckBox(QStringLiteral("Hidden"));
  closed_ = new QCheckBox(QStringLiteral("Mark to close this item"));
  completed_ = new QSlider(Qt::Horizontal);
  completed_->setRange(0, 100);
  completed_->setPageStep(10);
  completedLabel_ = new QLabel(QStringLiteral("0%"));
  // Sized for the widest text, "100%", plus 4 pixels, so the slider does not shift as the number
  // grows.
  completedLabel_->setMinimumWidth(completedLabel_->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 4);
  connect(completed_, &QSlider::valueChanged, this,
          [this](int value) { completedLabel_->setText(QString::number(value) + QLatin1Char('%')); });

  auto withIcon = [](QWidget* list, QToolButton* icon) {
    auto* row = new QHBoxLayout;
    row->addWidget(list, 1);
    row->addWidget(icon);
    return row;
  };
  QToolButton* categoryIcon = editIcon(QStringLiteral("editCategories"));
  QToolButton* assignedIcon = editIcon(QStringLiteral("editAssignedTo"));
  QToolButton* submittedIcon = editIcon(QStringLiteral("editSubmittedBy"));
  connect(categoryIcon, &QToolButton::clicked, this, &frmTrackerItem::editCategories);
  connect(assignedIcon, &QToolButton::clicked, this, &frmTrackerItem::editDevelopers);
  // Both developer icons open the same editor, and it refills both lists.
  connect(submittedIcon, &QToolButton::clicked, this, &frmTrackerItem::editDevelopers);

  auto* status = new QHBoxLayout;
  status->addWidget(locked_);
  status->addWidget(hidden_);
  status->addStretch();
  auto* progress = new QHBoxLayout;
  progress->addWidget(completedLabel_);
  progress->addWidget(completed_, 1);

  form->addRow(QStringLiteral("&Summary:"), summary_);
  form->addRow(QStringLiteral("&Detailed Description::"), description_);
  // Rows holding a layout need their label made by hand for the mnemonic.
  auto labelFor = [](const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
  };
  form->addRow(labelFor(QStringLiteral("&Category:"), category_), withIcon(category_, categoryIcon));
  form->addRow(QStringLiteral("&Module:"), module_);
  form->addRow(QStringLiteral("&Priority:"), priority_);
  form->addRow(labelFor(QStringLiteral("&Assigned To:"), assignedTo_), withIcon(assignedTo_, assignedIcon));
  form->addRow(QStringLiteral("Status:"), status);
  form->addRow(QStringLiteral("Submitted by:"), withIcon(submittedBy_, submittedIcon));
  form->addRow(labelFor(QStringLiteral("Com&pleted:"), completed_), progress);
  form->addRow(QString(), closed_);
  const char* dateLabels[] = {"Created:", "Modified:", "Closed:"};
  // dates_ is filled in the order created, modified, closed, which is what dateLabel(which) and
  // showItem rely on.
  for (int i = 0; i < 3; ++i) {
    dates_[i] = new QLabel;
    dates_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(QString::fromLatin1(dateLabels[i]), dates_[i]);
  }
  return page;
}

void frmTrackerItem::fillCategories(const QString& choice) {
  category_->clear();
  category_->addItem(kNone);
  category_->addItems(tracker_.CategoryCol());
  // choose runs after the list is rebuilt, so a stored category missing from the tracker is
  // appended rather than lost.
  choose(*category_, choice);
}

void frmTrackerItem::fillDevelopers(QComboBox& list, const QString& choice) {
  list.clear();
  list.addItem(kNone);
  for (const cDeveloper& developer : project_.devcol) list.addItem(developer.Name());
  choose(list, choice);
}

void frmTrackerItem::showItem() {
  summary_->setText(item_.Summary());
  description_->setPlainText(item_.DetailedDesc());
  fillCategories(item_.Category());
  module_->setCurrentText(item_.Module());
  // A priority outside 1..5 shows (and is stored) as the nearest one.
  priority_->setCurrentIndex(5 - std::clamp<int32_t>(item_.Priority(), 1, 5));
  fillDevelopers(*assignedTo_, item_.AssignedTo());
  fillDevelopers(*submittedBy_, item_.SubmittedBy());
  locked_->setChecked(item_.Locked());
  hidden_->setChecked(item_.Hidden());
  closed_->setChecked(item_.Closed());
  completed_->setValue(item_.Completed());
  // The label is set directly because setValue emits valueChanged only when the value differs.
  // Reading value() shows the slider's clamped 0..100 value, not the raw one.
  completedLabel_->setText(QString::number(completed_->value()) + QLatin1Char('%'));
  dates_[0]->setText(dateAndTime(item_.DateCreated()));
  dates_[1]->setText(dateAndTime(item_.DateModified()));
  dates_[2]->setText(dateAndTime(item_.DateClosing()));
}

void frmTrackerItem::storeItem() {
  // The copy taken before any setter runs is handed to noteChange together with the current time
  // once every field is written.
  const cTrackerItem before = item_.Copy();
  item_.setSummary(summary_->text());
  item_.setDetailedDesc(description_->toPlainText());
  item_.setCategory(chosen(*category_));
  item_.setAssignedTo(chosen(*assignedTo_));
  item_.setSubmittedBy(chosen(*submittedBy_));
  item_.setModule(module_->currentText());
  // max guards an index of -1, which would be stored as priority 5 instead of 6.
  item_.setPriority(5 - std::max(0, priority_->currentIndex()));
  item_.setCompleted(completed_->value());
  item_.setClosed(closed_->isChecked());
  item_.setHidden(hidden_->isChecked());
  item_.setLocked(locked_->isChecked());
  item_.noteChange(before, oledate::now());
}

// The lists keep their choice across an edit when it still exists.
void frmTrackerItem::editCategories() {
  const QString choice = chosen(*category_);
  frmCategoriesEditor editor(tracker_, project_.ui(), this);
  runDialog_(editor);
  // Passing an empty choice for a category the editor removed selects "<None>"; passing the old
  // name would make choose append it again.
  fillCategories(tracker_.CategoryCol().contains(choice, Qt::CaseInsensitive) ? choice : QString());
}

void frmTrackerItem::editDevelopers() {
  const QString assigned = chosen(*assignedTo_);
  const QString submitted = chosen(*submittedBy_);
  frmDevelopersList list(project_, project_.ui(), this);
  runDialog_(list);
  // A name is kept only if IDForName still finds a nonzero ID for it; otherwise the list falls
  // back to "<None>".
  auto stillThere = [this](const QString& name) { return project_.devcol.IDForName(name) ? name : QString(); };
  fillDevelopers(*assignedTo_, stillThere(assigned));
  fillDevelopers(*submittedBy_, stillThere(submitted));
}

void frmTrackerItem::done(int result) {
  if (result == Accepted)
    storeItem();
  else if (bIsNew_)
    tracker_.Remove(hexKey(item_.ID()));
  // Cleared so that a further call to done() cannot remove the same item again.
  bIsNew_ = false;
  QDialog::done(result);
}
