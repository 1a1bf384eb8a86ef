/*
 * Builds the "Open" dialog from settings given before load. It may have a "New" page listing the
 * kinds added with AddNewType, and it always has an "Existing" page that embeds a non-native
 * QFileDialog. Picking a kind (Open button or double-click) or choosing files in the chooser
 * clears cancelled_ and accepts. filename_ then holds the kind's name or the path text, files_
 * holds the chosen paths, and isNew_ tells which page was used. On the New page, Tab and Shift+Tab
 * cycle through the list, Open and Cancel.
 */
#include "project/ui/frmNew.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/Paths.h"

namespace {

// The path text of several files: their folder, then each name quoted.
QString pathText(const QStringList& files) {
  // The list must not be empty, which onFilesChosen checks first. One file is returned as is. For
  // "/a/b/x.prg" and "/a/b/y.inc" the result is /a/b/"x.prg" "y.inc", with the folder taken from
  // the first file.
  if (files.size() == 1) return files.front();
  QString text = paths::folderOf(files.front());
  // This avoids a doubled slash when the folder text already ends in one.
  if (!text.endsWith('/')) text += '/';
  QStringList names;
  for (const QString& file : files) names << '"' + paths::fileName(file) + '"';
  return text + names.join(' ');
}

}  // namespace

frmNew::frmNew(QWidget* parent) : QDialog(parent), tabs_(new QTabWidget(this)) {
  setObjectName(QStringLiteral("frmNew"));
  setWindowTitle(QStringLiteral("Open"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  resize(720, 480);
}

// The icon is an index into the list given to setNewImageList; it is looked up only when load
// builds the page.
void frmNew::AddNewType(const QString& name, int icon) { types_.append({name, icon}); }

// cancelled_ is set back to true, so closing the dialog any way other than a successful choice
// counts as cancelling.
void frmNew::load() {
  cancelled_ = true;
  if (showNew_) {
    newPage_ = buildNewPage();
    tabs_->addTab(newPage_, QStringLiteral("New"));
  }
  buildChooser();
  tabs_->addTab(chooser_, QStringLiteral("Existing"));
  // This tags the last tab, which is the chooser.
  tabs_->widget(tabs_->count() - 1)->setProperty("key", QStringLiteral("EXISTING"));
  connect(tabs_, &QTabWidget::currentChanged, this, &frmNew::onPageChanged);
  if (showNew_) {
    newPage_->setProperty("key", QStringLiteral("NEW"));
    // With no kinds added, the list is empty and filename_ stays empty.
    if (list_->count() > 0) {
      list_->setCurrentRow(0);
      filename_ = list_->item(0)->text();
    }
    isNew_ = true;
    list_->setFocus();
  }
  onPageChanged(tabs_->currentIndex());
}

QWidget* frmNew::buildNewPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  list_ = new QListWidget(page);
  list_->setObjectName(QStringLiteral("lvNew"));
  list_->setViewMode(QListView::IconMode);
  list_->setIconSize(QSize(32, 32));
  list_->setGridSize(QSize(96, 72));
  list_->setMovement(QListView::Static);
  list_->setResizeMode(QListView::Adjust);
  list_->setWordWrap(true);
  // The list is built once from types_, so kinds added after load never appear. An icon index
  // outside images_ gives an empty icon through QList::value.
  for (const NewType& type : types_) new QListWidgetItem(images_.value(type.icon), type.name, list_);
  layout->addWidget(list_);

  auto* row = new QHBoxLayout;
  row->addStretch();
  open_ = new QPushButton(QStringLiteral("&Open"), page);
  open_->setObjectName(QStringLiteral("cmdOpen"));
  cancel_ = new QPushButton(QStringLiteral("&Cancel"), page);
  cancel_->setObjectName(QStringLiteral("cmdCancel"));
  // Enter anywhere on the page opens (Open is the default button); a
  // focused Cancel does not take Enter for itself.
  for (QPushButton* button : {open_, cancel_}) button->setAutoDefault(false);
  row->addWidget(open_);
  row->addWidget(cancel_);
  layout->addLayout(row);

  // Both signals keep filename_ in step with the list. currentItemChanged can pass null when the
  // current item is cleared, hence the check.
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { filename_ = item->text(); });
  connect(list_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    if (item) filename_ = item->text();
  });
  // A double-click goes through the same checks as the Open button.
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { openNew(); });
  connect(open_, &QPushButton::clicked, this, &frmNew::openNew);
  connect(cancel_, &QPushButton::clicked, this, &frmNew::reject);
  return page;
}

void frmNew::buildChooser() {
  // The Qt::Widget flags and the non-native dialog let the file chooser draw inside the tab as a
  // child widget. Without them it would be a separate window.
  chooser_ = new QFileDialog(this, Qt::Widget);
  chooser_->setObjectName(QStringLiteral("cD"));
  chooser_->setWindowFlags(Qt::Widget);
  chooser_->setOption(QFileDialog::DontUseNativeDialog);
  chooser_->setOption(QFileDialog::ReadOnly);
  chooser_->setAcceptMode(QFileDialog::AcceptOpen);
  chooser_->setFileMode(QFileDialog::ExistingFiles);
  chooser_->setSizeGripEnabled(false);
  // The folder and filters are applied only when given; the first filter becomes the selected one.
  if (!chooserSettings_.initialFolder.isEmpty()) chooser_->setDirectory(chooserSettings_.initialFolder);
  if (!chooserSettings_.nameFilters.isEmpty()) {
    chooser_->setNameFilters(chooserSettings_.nameFilters);
    chooser_->selectNameFilter(chooserSettings_.nameFilters.front());
  }
  chooser_->setDefaultSuffix(chooserSettings_.defaultSuffix);
  // The chooser's own Open leads to onFilesChosen, and its Cancel closes the whole dialog.
  connect(chooser_, &QFileDialog::filesSelected, this, &frmNew::onFilesChosen);
  connect(chooser_, &QFileDialog::rejected, this, &frmNew::reject);
}

// This reads the chooser's child line edit named "fileNameEdit"; when there is no chooser or no
// such child, the result is empty.
QString frmNew::chooserFileName() const {
  const auto* box = chooser_ ? chooser_->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
  return box ? box->text() : QString();
}

// newPage_ stays null when ShowNew was false, so this is then always false.
bool frmNew::onNewPage() const { return newPage_ && tabs_->currentWidget() == newPage_; }

void frmNew::onPageChanged(int) {
  isNew_ = onNewPage();
  // Open is the default button only on the New page, so Enter opens a kind there and does not
  // interfere with the chooser.
  if (open_) open_->setDefault(isNew_);
  if (isNew_) {
    QListWidgetItem* selected = list_->currentItem();
    filename_ = selected ? selected->text() : QString();
  } else {
    // On the Existing page, filename_ mirrors whatever is typed in the chooser's name box at the
    // moment of switching.
    filename_ = chooserFileName();
  }
}

void frmNew::openNew() {
  QListWidgetItem* selected = list_ ? list_->currentItem() : nullptr;
  // Nothing happens unless the New page is current and a kind is selected.
  if (!selected || !isNew_) return;
  filename_ = selected->text();
  cancelled_ = false;
  accept();
}

void frmNew::onFilesChosen(const QStringList& files) {
  // An empty selection changes nothing, and pathText needs at least one file.
  if (files.isEmpty()) return;
  files_ = files;
  filename_ = pathText(files);
  isNew_ = false;
  cancelled_ = false;
  // Not from inside the chooser's own handling of its Open button.
  QMetaObject::invokeMethod(this, &QDialog::accept, Qt::QueuedConnection);
}

bool frmNew::moveFocus(bool forward) {
  // Off the New page this returns false, so focusNextPrevChild falls back to Qt's own tab order.
  if (!onNewPage()) return false;
  const QList<QWidget*> order = {list_, open_, cancel_};
  const int at = order.indexOf(focusWidget());
  // Steps go around the three widgets. Forward from Cancel (2) gives (2+1)%3 = 0, the list;
  // backward from the list (0) gives (0+2)%3 = 2, Cancel. If focus is on none of them, it goes to
  // the list either way.
  const int next = at < 0 ? 0 : (at + (forward ? 1 : order.size() - 1)) % order.size();
  order[next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

bool frmNew::SetForwardFocus() { return moveFocus(true); }

bool frmNew::SetBackwardFocus() { return moveFocus(false); }

bool frmNew::focusNextPrevChild(bool next) {
  if (moveFocus(next)) return true;
  return QDialog::focusNextPrevChild(next);
}
