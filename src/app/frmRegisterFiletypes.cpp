/*
 * Builds a tool dialog that lists the three types of kNodes as checkable rows, each ticked when
 * the association is already registered, plus a DCB box and a "Don't ask anymore." box. Register
 * Selected passes every row's tick to applyAssociation and then the DCB tick to
 * applyDcbAssociation, and it shows an error when that call returns false. Accept and reject both
 * end in done, which records the don't-ask choice in the config file.
 */
#include "app/frmRegisterFiletypes.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/AssociationChanges.h"
#include "app/FileAssociations.h"
#include "base/UserInterface.h"
#include "base/cInifile.h"

namespace {

// A row of the list: `key` is stored in the item and passed to the association calls, and
// `caption` is the only text shown.
struct TypeNode {
  const char* key;
  const char* caption;
};
constexpr TypeNode kNodes[] = {
    {"prg", "PRG - Source files"}, {"map", "MAP - Fenix image files"}, {"cvp", "CVP - Corvane Project files"}};
// Unlike the keys of kNodes, this one carries its leading dot when it is passed to isRegistered.
const QString kDcb = QStringLiteral(".dcb");

}  // namespace

frmRegisterFiletypes::frmRegisterFiletypes(FileAssociations& associations, UserInterface& ui, QString configFile,
                                           QWidget* parent)
    : QDialog(parent, Qt::Tool), associations_(associations), ui_(ui), configFile_(std::move(configFile)) {
  setObjectName(QStringLiteral("frmRegisterFiletypes"));
  setWindowTitle(programTitle());

  auto* frame = new QGroupBox(this);
  auto* inside = new QVBoxLayout(frame);
  inside->addWidget(new QLabel(QStringLiteral("Select the file types that you want to open with Corvane.")));
  tvTypes_ = new QTreeWidget;
  tvTypes_->setObjectName(QStringLiteral("tvTypes"));
  tvTypes_->setHeaderHidden(true);
  tvTypes_->setRootIsDecorated(false);
  for (const TypeNode& node : kNodes) {
    auto* item = new QTreeWidgetItem(tvTypes_, {QString::fromLatin1(node.caption)});
    // registerSelected reads the key from the item's data, so captions can change without changing
    // what gets registered.
    item->setData(0, Qt::UserRole, QString::fromLatin1(node.key));
    item->setCheckState(0, associations_.isRegistered(QString::fromLatin1(node.key)) ? Qt::Checked : Qt::Unchecked);
  }
  // The height fits exactly three rows, matching the three kNodes; for example, 20-pixel rows and
  // a 1-pixel frame give 60 + 2 + 8 = 70.
  tvTypes_->setFixedHeight(tvTypes_->sizeHintForRow(0) * 3 + 2 * tvTypes_->frameWidth() + 8);
  inside->addWidget(tvTypes_);
  chkDcb_ = new QCheckBox(QStringLiteral("Open DCB files with Fenix Interpreter"));
  chkDcb_->setObjectName(QStringLiteral("chkDcb"));
  chkDcb_->setChecked(associations_.isRegistered(kDcb));
  inside->addWidget(chkDcb_);

  chkDontAsk_ = new QCheckBox(QStringLiteral("Don't ask anymore."));
  chkDontAsk_->setObjectName(QStringLiteral("chkDontAsk"));
  auto* buttons = new QDialogButtonBox;
  QPushButton* cmdRegister = buttons->addButton(QStringLiteral("&Register Selected"), QDialogButtonBox::AcceptRole);
  cmdRegister->setObjectName(QStringLiteral("cmdRegister"));
  cmdRegister->setDefault(true);
  QPushButton* cmdCancel = buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  connect(cmdRegister, &QPushButton::clicked, this, &frmRegisterFiletypes::registerSelected);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(chkDontAsk_);
  bottom->addStretch();
  bottom->addWidget(buttons);
  layout->addLayout(bottom);
  // The dialog takes its layout's size hint and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Centred on the screen once its size is known.
void frmRegisterFiletypes::showEvent(QShowEvent* event) {
  // The size is fixed by this point, so the centre of rect() lands on the centre of the screen; a
  // widget with no screen is left where it is.
  if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
  QDialog::showEvent(event);
}

void frmRegisterFiletypes::registerSelected() {
  for (int i = 0; i < tvTypes_->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = tvTypes_->topLevelItem(i);
    // Unticked rows are passed too, with false, so each type gets a decision on every Register.
    applyAssociation(associations_, item->data(0, Qt::UserRole).toString(), item->checkState(0) == Qt::Checked);
  }
  // The dialog still closes after this error, and the other types stay applied.
  if (!applyDcbAssociation(associations_, configFile_, chkDcb_->isChecked()))
    ui_.message(QStringLiteral("Can't associate DCB files becose the Fenix path isn't configured!!"), MsgIcon::Critical,
                MsgButtons::Ok, QStringLiteral("Corvane 2"));
  accept();
}

void frmRegisterFiletypes::done(int result) {
  // This runs for Cancel as well as Register, so the don't-ask choice is saved either way.
  if (chkDontAsk_->isChecked())
    cInifile(configFile_, QStringLiteral("General")).write(QStringLiteral("AskFileRegister"), QStringLiteral("NO"));
  QDialog::done(result);
}
