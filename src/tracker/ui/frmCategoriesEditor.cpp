/*
 * Dialog that edits the active tracker's category names as entries in a list widget. New and Edit
 * ask for a name and refuse empty names, or names that another entry already uses in any letter
 * case. done, through which any way of closing the dialog passes, clears the tracker's categories
 * and adds the list's entries back in list order.
 */
#include "tracker/ui/frmCategoriesEditor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/UserInterface.h"
#include "tracker/cTracker.h"

frmCategoriesEditor::frmCategoriesEditor(cTracker& tracker, UserInterface& ui, QWidget* parent)
    : QDialog(parent), tracker_(tracker), ui_(ui) {
  setObjectName(QStringLiteral("frmCategoriesEditor"));
  setWindowTitle(QStringLiteral("Edit Categories"));
  auto* layout = new QVBoxLayout(this);
  auto* caption = new QLabel(QStringLiteral("Categories"));
  caption->setAlignment(Qt::AlignCenter);
  list_ = new QListWidget;
  list_->addItems(tracker.CategoryCol());
  auto* buttons = new QHBoxLayout;
  // Each entry pairs a button label with the slot it triggers.
  const std::pair<const char*, void (frmCategoriesEditor::*)()> actions[] = {
      {"&New", &frmCategoriesEditor::newCategory},
      {"&Edit", &frmCategoriesEditor::editCategory},
      {"&Delete", &frmCategoriesEditor::deleteCategory}};
  for (const auto& [text, action] : actions) {
    auto* button = new QPushButton(QString::fromLatin1(text));
    // Not auto-default, so pressing Enter in the dialog does not press these buttons.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, action);
    buttons->addWidget(button);
  }
  layout->addWidget(caption);
  layout->addWidget(list_);
  layout->addLayout(buttons);
  resize(300, 320);
}

// exceptRow skips the entry being renamed, so it may keep its own name or change only its letter
// case; -1 checks every entry.
bool frmCategoriesEditor::isFree(const QString& name, int exceptRow) const {
  for (int row = 0; row < list_->count(); ++row)
    if (row != exceptRow && list_->item(row)->text().compare(name, Qt::CaseInsensitive) == 0) {
      ui_.message(QStringLiteral("There is another category named '") + name + QLatin1Char('\''), MsgIcon::Warning,
                  MsgButtons::Ok, windowTitle());
      return false;
    }
  return true;
}

void frmCategoriesEditor::newCategory() {
  // A cancelled prompt gives an empty name, which adds nothing.
  const QString name = ui_.inputText(QStringLiteral("Write the name of the new element"), windowTitle()).value_or(QString());
  if (name.isEmpty() || !isFree(name, -1)) return;
  list_->addItem(name);
  // The new entry becomes current, ready for Edit or Delete.
  list_->setCurrentRow(list_->count() - 1);
}

void frmCategoriesEditor::editCategory() {
  QListWidgetItem* entry = list_->currentItem();
  if (!entry) return;
  const QString name =
      ui_.inputText(QStringLiteral("Write the new name of the element"), windowTitle(), entry->text()).value_or(QString());
  if (name.isEmpty() || !isFree(name, list_->row(entry))) return;
  entry->setText(name);
}

// With no current entry the pointer is null, and deleting it does nothing.
void frmCategoriesEditor::deleteCategory() { delete list_->currentItem(); }

void frmCategoriesEditor::done(int result) {
  // The tracker gets the list as it stands, whatever result closes the dialog.
  tracker_.CategoryClear();
  for (int row = 0; row < list_->count(); ++row) tracker_.AddCategory(list_->item(row)->text());
  QDialog::done(result);
}
