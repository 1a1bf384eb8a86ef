/*
 * Builds the find and replace dialog: a form with the search text, a replacement row, case and
 * whole-word checks, a muted status note and the action buttons. The buttons only emit signals
 * carrying options() (and replacement() for the replace buttons); whoever listens does the search
 * and may report back through showStatus. showFor switches between Find and Replace by showing or
 * hiding the replace row and its two buttons, and typing in the search field clears the status and
 * enables the buttons only while there is text.
 */
#include "editor/ui/FindReplaceDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FindReplaceDialog::FindReplaceDialog(QWidget* parent)
    : QDialog(parent),
      findEdit_(new QLineEdit(this)),
      replaceLabel_(new QLabel(tr("Replace &with:"), this)),
      replaceEdit_(new QLineEdit(this)),
      matchCase_(new QCheckBox(tr("Match &case"), this)),
      wholeWord_(new QCheckBox(tr("&Whole word"), this)),
      status_(new QLabel(this)) {
  setModal(false);
  setSizeGripEnabled(false);
  findEdit_->setMinimumWidth(260);
  findEdit_->setClearButtonEnabled(true);
  replaceEdit_->setClearButtonEnabled(true);
  replaceLabel_->setBuddy(replaceEdit_);

  auto* fields = new QFormLayout;
  // Kept so showFor can later hide or show the whole replacement row.
  fields_ = fields;
  fields->addRow(tr("Fi&nd what:"), findEdit_);
  fields->addRow(replaceLabel_, replaceEdit_);
  auto* checks = new QHBoxLayout;
  checks->addWidget(matchCase_);
  checks->addWidget(wholeWord_);
  checks->addStretch();
  fields->addRow(QString(), checks);

  // The status note takes the placeholder text colour so it reads as a quiet hint, not as field
  // content.
  QPalette muted = status_->palette();
  muted.setColor(QPalette::WindowText, palette().color(QPalette::PlaceholderText));
  status_->setPalette(muted);

  auto* buttons = new QDialogButtonBox(Qt::Horizontal, this);
  findButton_ = buttons->addButton(tr("&Find Next"), QDialogButtonBox::ActionRole);
  replaceButton_ = buttons->addButton(tr("&Replace"), QDialogButtonBox::ActionRole);
  replaceAllButton_ = buttons->addButton(tr("Replace &All"), QDialogButtonBox::ActionRole);
  buttons->addButton(QDialogButtonBox::Close);
  findButton_->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(status_);
  layout->addWidget(buttons);

  // Close has the reject role, so it only hides the dialog; the typed text and checks stay for the
  // next showFor.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
  connect(findButton_, &QPushButton::clicked, this, [this] { emit findNextRequested(options()); });
  connect(replaceButton_, &QPushButton::clicked, this,
          [this] { emit replaceRequested(options(), replacement()); });
  connect(replaceAllButton_, &QPushButton::clicked, this,
          [this] { emit replaceAllRequested(options(), replacement()); });
  // A status such as a count from the last search no longer fits once the search text changes.
  connect(findEdit_, &QLineEdit::textChanged, this, [this] {
    showStatus({});
    updateButtons();
  });
  // The search field starts empty, so all three buttons start disabled.
  updateButtons();
}

void FindReplaceDialog::showFor(Mode mode) {
  mode_ = mode;
  const bool replacing = mode == Mode::Replace;
  setWindowTitle(replacing ? tr("Replace") : tr("Find"));
  // setRowVisible hides the label and the field together.
  fields_->setRowVisible(replaceEdit_, replacing);
  replaceButton_->setVisible(replacing);
  replaceAllButton_->setVisible(replacing);
  showStatus({});
  // The dialog shrinks or grows to fit after the row visibility change.
  adjustSize();
  show();
  raise();
  activateWindow();
  findEdit_->setFocus();
  // Selecting the old search text lets the user type over it at once.
  findEdit_->selectAll();
}

SearchOptions FindReplaceDialog::options() const {
  return SearchOptions{findEdit_->text(), matchCase_->isChecked(), wholeWord_->isChecked()};
}

void FindReplaceDialog::setOptions(const SearchOptions& options) {
  findEdit_->setText(options.text);
  matchCase_->setChecked(options.matchCase);
  wholeWord_->setChecked(options.wholeWord);
}

QString FindReplaceDialog::replacement() const { return replaceEdit_->text(); }

void FindReplaceDialog::setReplacement(const QString& text) { replaceEdit_->setText(text); }

void FindReplaceDialog::showStatus(const QString& text) {
  status_->setText(text);
  status_->setVisible(!text.isEmpty());
}

QString FindReplaceDialog::status() const { return status_->text(); }

// The replace buttons follow the same rule even while hidden, so they are right when Replace mode
// shows them.
void FindReplaceDialog::updateButtons() {
  const bool hasText = !findEdit_->text().isEmpty();
  findButton_->setEnabled(hasText);
  replaceButton_->setEnabled(hasText);
  replaceAllButton_->setEnabled(hasText);
}
