/*
 * Builds a combo, link or line editor for each editable value cell and ties it to the panel's
 * Editing interface. The editor's row travels on the widget as a dynamic property. As the editor's
 * event filter, it makes Return, Enter, Tab and Backtab commit a line edit through the panel.
 * Focus loss is routed the same way, so the model is never written by the view.
 */
#include "props/ui/PropertyDelegate.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "props/cProperty.h"
#include "props/ui/PropertyLinkEditor.h"
#include "props/ui/PropertyTableModel.h"

namespace {

// The dynamic property name that holds the editor's model row, read back by rowOf.
const char* const kRow = "propertyRow";

int rowOf(const QObject* editor) { return editor->property(kRow).toInt(); }

bool isCommitKey(const QKeyEvent* key) {
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return true;
    default:
      return false;
  }
}

}  // namespace

QWidget* PropertyDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  const cProperty* property = model_.property(index.row());
  // Returning null for the name column, read-only rows or rows past the end keeps the view from
  // opening any editor.
  if (!property || index.column() != PropertyTableModel::kValueColumn || !property->Editable()) return nullptr;
  // createEditor is const, but the lambdas must emit closeEditor and call editing_, so they
  // capture a mutable pointer.
  auto* self = const_cast<PropertyDelegate*>(this);
  const int row = index.row();
  QWidget* editor = nullptr;
  switch (property->TypeOfProp()) {
    case PTCOMBO: {
      auto* combo = new QComboBox(parent);
      combo->setObjectName(QStringLiteral("cboOption"));
      combo->addItems(property->options());
      // activated fires only on a user's choice, not on setCurrentIndex in setEditorData, so
      // loading the stored index commits nothing.
      connect(combo, &QComboBox::activated, self, [self, combo, row](int option) {
        self->editing_.commitOption(row, option);
        emit self->closeEditor(combo);
      });
      editor = combo;
      break;
    }
    case PTLINK: {
      auto* link = new PropertyLinkEditor(parent);
      // The editor closes first, so the publisher's method runs with no editor open on the row.
      connect(link, &PropertyLinkEditor::linkClicked, self, [self, link, row] {
        emit self->closeEditor(link);
        self->editing_.clickLink(row);
      });
      editor = link;
      break;
    }
    default: {
      auto* line = new QLineEdit(parent);
      line->setObjectName(QStringLiteral("txtEditBox"));
      line->setFrame(false);
      // Max caps the length only for limited text with a positive Max; a Max of 0 leaves the
      // length unbounded.
      if (property->TypeOfProp() == PTTEXT && property->IsLimited() && property->Max() > 0)
        line->setMaxLength(property->Max());
      editor = line;
      break;
    }
  }
  editor->setProperty(kRow, row);
  editor->setAutoFillBackground(true);
  return editor;
}

void PropertyDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const cProperty* property = model_.property(index.row());
  if (!property) return;
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    combo->setCurrentIndex(property->Value().toInt());
  } else if (auto* link = qobject_cast<PropertyLinkEditor*>(editor)) {
    link->setCaption(property->Value().toString());
  } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
    line->setText(property->Value().toString());
    // The text starts selected, so typing replaces the old value.
    line->selectAll();
  }
}

void PropertyDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex&) const {
  editor->setGeometry(option.rect);
}

bool PropertyDelegate::commitLineEdit(QWidget* editor, bool keepOpenOnRefusal) {
  auto* line = static_cast<QLineEdit*>(editor);
  const int row = rowOf(editor);
  if (editing_.commitText(row, line->text())) {
    emit closeEditor(editor);
    return true;
  }
  // On focus loss, a refused entry is dropped and the editor closes with RevertModelCache. On a
  // commit key, the editor stays open with the stored value back in it.
  if (!keepOpenOnRefusal) {
    emit closeEditor(editor, RevertModelCache);
    return false;
  }
  if (const cProperty* property = model_.property(row)) line->setText(property->Value().toString());
  line->selectAll();
  line->setFocus();
  return false;
}

bool PropertyDelegate::eventFilter(QObject* watched, QEvent* event) {
  auto* line = qobject_cast<QLineEdit*>(watched);
  if (!line) return QStyledItemDelegate::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (isCommitKey(key)) {
      commitLineEdit(line, true);
      // Returning true swallows the key, so the view does not also move to another cell or close
      // the editor itself.
      return true;
    }
  } else if (event->type() == QEvent::FocusOut) {
    // A message box, a menu or another program taking the focus ends
    // nothing; a click elsewhere stores the entry, or tells why not and drops it.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Returning false here skips the base filter, whose default commit-and-close on focus loss
    // would otherwise run.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
    // Only a visible editor commits.
    if (line->isVisible()) commitLineEdit(line, false);
    return false;
  }
  return QStyledItemDelegate::eventFilter(watched, event);
}
