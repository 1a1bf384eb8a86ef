/*
 * A modal dialog that lists the given files as checkable rows, all ticked at first; each button
 * stores its Choice and closes the dialog, and callers read the result back with choice() and
 * checkedRows().
 */
#include "app/FrmSave.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

FrmSave::FrmSave(const QStringList& modifiedFiles, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmSave"));
  setWindowTitle(QStringLiteral("Save all documents"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Modified open documents to be saved:"), this));
  list_ = new QListWidget(this);
  for (const QString& file : modifiedFiles) {
    auto* item = new QListWidgetItem(file, list_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
    // count_ follows the rows added, one per given file, duplicates included.
    ++count_;
  }
  layout->addWidget(list_);
  layout->addWidget(new QLabel(QStringLiteral("Changes to unheked documents will be lost."), this));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* save = new QPushButton(QStringLiteral("Save selected"), this);
  save->setObjectName(QStringLiteral("cmdSave"));
  save->setDefault(true);
  auto* closeAll = new QPushButton(QStringLiteral("Close All"), this);
  closeAll->setObjectName(QStringLiteral("cmdCloseAll"));
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  buttons->addWidget(save);
  buttons->addWidget(closeAll);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(save, &QPushButton::clicked, this, [this] { choose(Choice::SaveSelected); });
  connect(closeAll, &QPushButton::clicked, this, [this] { choose(Choice::CloseAll); });
  connect(cancel, &QPushButton::clicked, this, [this] { choose(Choice::Cancel); });
  resize(460, 300);
  // setFixedSize takes the size just set, so the dialog cannot be resized.
  setFixedSize(size());
}

void FrmSave::choose(Choice choice) {
  choice_ = choice;
  // Cancel rejects and the other choices accept, so exec() returns Rejected only for Cancel or the
  // close box, where choice_ stays Cancel.
  choice == Choice::Cancel ? reject() : accept();
}

// Rows are list positions, which match the order of modifiedFiles, since rows are added in that
// order and never moved here.
QList<int> FrmSave::checkedRows() const {
  QList<int> rows;
  for (int i = 0; i < list_->count(); ++i)
    if (list_->item(i)->checkState() == Qt::Checked) rows << i;
  return rows;
}
