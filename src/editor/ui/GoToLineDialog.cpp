/*
 * Window-modal dialog that asks for a line number with a spin box. ask sets the range from 1 to
 * the line count, starts on the current line and opens without blocking; accepting emits
 * lineChosen with the 0-based line.
 */
#include "editor/ui/GoToLineDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

GoToLineDialog::GoToLineDialog(QWidget* parent)
    : QDialog(parent), label_(new QLabel(this)), spin_(new QSpinBox(this)) {
  setWindowTitle(tr("Go to Line"));
  setWindowModality(Qt::WindowModal);
  spin_->setMinimumWidth(140);
  label_->setBuddy(spin_);
  auto* fields = new QFormLayout;
  fields->addRow(label_, spin_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The spin box shows 1-based numbers; subtracting 1 gives the 0-based line.
  connect(this, &QDialog::accepted, this, [this] { emit lineChosen(spin_->value() - 1); });
}

void GoToLineDialog::ask(int currentLine, int lineCount) {
  // With zero lines the range is still 1 to 1, so the spin box keeps a valid range.
  const int last = qMax(lineCount, 1);
  label_->setText(tr("&Line number (1 - %1):").arg(last));
  spin_->setRange(1, last);
  // For example, currentLine 4 shows 5, clamped into the range.
  spin_->setValue(qBound(1, currentLine + 1, last));
  spin_->selectAll();
  adjustSize();
  open();
  spin_->setFocus();
}

void GoToLineDialog::setLineNumber(int oneBased) { spin_->setValue(oneBased); }
