/*
 * Builds the Properties panel: a table view over a PropertyTableModel that reads the cProperties
 * list, with a name and description pane under it in a vertical splitter. Publishers fill the list
 * through ClearProperties, AddProperty and the option and description adders, and RefreshGrid then
 * refreshes the model. Finished edits come back from the delegate through commitText, commitOption
 * and clickLink, which check the value, store it, tell the model the row changed and call the
 * publisher back. Rows of a publisher are dropped once its destroyed signal arrives.
 */
#include "props/ui/frmProperties.h"

#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include "base/UserInterface.h"
#include "props/PropertyCallback.h"
#include "props/PropertyEntry.h"
#include "props/ui/PropertyTableModel.h"

// Members are built in declaration order. The model needs properties_ built first, and the grid is
// made as a child of splitter_, so splitter_ must come before it. The two labels start with no
// parent and are taken over by picDesc's layout.
frmProperties::frmProperties(UserInterface& ui, QWidget* parent)
    : QWidget(parent),
      ui_(ui),
      properties_(ui),
      model_(new PropertyTableModel(properties_, this)),
      splitter_(new QSplitter(Qt::Vertical, this)),
      grdProp_(new QTableView(splitter_)),
      lblPropName_(new QLabel),
      lblDesc_(new QLabel) {
  setObjectName(QStringLiteral("frmProperties"));
  setWindowTitle(QStringLiteral("Properties"));

  grdProp_->setObjectName(QStringLiteral("grdProp"));
  grdProp_->setModel(model_);
  // The panel itself is the delegate's Editing target, so finished edits arrive in commitText,
  // commitOption and clickLink below.
  grdProp_->setItemDelegate(new PropertyDelegate(*model_, *this, grdProp_));
  grdProp_->horizontalHeader()->hide();
  grdProp_->verticalHeader()->hide();
  grdProp_->horizontalHeader()->setSectionResizeMode(PropertyTableModel::kNameColumn, QHeaderView::Interactive);
  grdProp_->horizontalHeader()->setStretchLastSection(true);
  // The name column starts 90 pixels wide and can be dragged; the value column, being last, takes
  // the rest of the width.
  grdProp_->setColumnWidth(PropertyTableModel::kNameColumn, 90);
  grdProp_->setShowGrid(true);
  grdProp_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdProp_->setSelectionMode(QAbstractItemView::SingleSelection);
  grdProp_->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked |
                            QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
  grdProp_->setWordWrap(false);
  // Rows as high as the drop-down editor.
  grdProp_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grdProp_->verticalHeader()->setDefaultSectionSize(QComboBox().sizeHint().height());
  // One click on a value starts editing it.
  connect(grdProp_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
    // Only the value column of an editable row opens. Without this, a first click would only
    // select, since SelectedClicked needs the row to be selected already.
    if (index.column() == PropertyTableModel::kValueColumn && (model_->flags(index) & Qt::ItemIsEditable))
      grdProp_->edit(index);
  });
  // Follows the current row rather than the selection, so keyboard moves update the pane too; an
  // invalid current index gives row -1.
  connect(grdProp_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { showDescription(current.row()); });

  auto* picDesc = new QWidget(splitter_);
  picDesc->setObjectName(QStringLiteral("picDesc"));
  picDesc->setMinimumHeight(kMinDescriptionHeight);
  lblPropName_->setObjectName(QStringLiteral("lblPropName"));
  QFont bold = lblPropName_->font();
  bold.setBold(true);
  lblPropName_->setFont(bold);
  lblDesc_->setObjectName(QStringLiteral("lblDesc"));
  lblDesc_->setWordWrap(true);
  lblDesc_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* descLayout = new QVBoxLayout(picDesc);
  descLayout->setContentsMargins(6, 4, 6, 4);
  descLayout->setSpacing(2);
  descLayout->addWidget(lblPropName_);
  // Stretch 1 lets the description take whatever height the pane has beyond the name label.
  descLayout->addWidget(lblDesc_, 1);

  // The grid takes the growth; the pane keeps its height.
  splitter_->setChildrenCollapsible(false);
  splitter_->setStretchFactor(0, 1);
  splitter_->setStretchFactor(1, 0);
  // Starting heights only: the user can drag the divider, but with collapsing off neither side can
  // be dragged away to nothing.
  splitter_->setSizes({200, 60});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(splitter_);
}

// The grid goes first: an open editor losing the focus still commits through this panel.
frmProperties::~frmProperties() { delete grdProp_; }

void frmProperties::ClearProperties() { properties_.Clear(); }

void frmProperties::AddProperty(const QString& name, const QString& key, std::int32_t type, QObject* callingObject,
                                const QString& callBackFunction, const QVariant& value, bool editable,
                                std::int16_t max, std::int16_t min, bool canBeEmpty) {
  // The destroyed connection is made once per publisher however many rows it adds, because of
  // Qt::UniqueConnection.
  properties_.Add(name, key, type, callingObject, callBackFunction, value, editable, max, min, canBeEmpty);
  // A publisher that goes away takes its rows with it.
  if (callingObject)
    connect(callingObject, &QObject::destroyed, this, &frmProperties::forgetPublisher, Qt::UniqueConnection);
}

void frmProperties::AddPropertyOption(const QString& key, const QString& text) {
  // A key that names no row is ignored.
  if (cProperty* property = properties_.item(key)) property->AddOption(text);
}

void frmProperties::AddPropertyDescription(const QString& key, const QString& text) {
  if (cProperty* property = properties_.item(key)) property->setDescription(text);
}

void frmProperties::RefreshGrid() {
  model_->refresh();
  // The pane is emptied after the model refreshes, so it never shows a row that was replaced.
  showDescription(-1);
}

void frmProperties::forgetPublisher(QObject* publisher) {
  bool removed = false;
  // Positions are 1-based and walked from the end, so removing a row leaves the positions still to
  // visit unchanged.
  for (int position = properties_.Count(); position >= 1; --position) {
    // The QPointer has already let go of a destroyed publisher.
    cProperty* row = properties_.item(position);
    if (!row->CallingObject() || row->CallingObject() == publisher) {
      properties_.Remove(position);
      removed = true;
    }
  }
  // The grid is refreshed only when a row was actually removed.
  if (removed) RefreshGrid();
}

QString frmProperties::shownName() const { return lblPropName_->text(); }
QString frmProperties::shownDescription() const { return lblDesc_->text(); }

void frmProperties::showDescription(int row) {
  const cProperty* property = model_->property(row);
  lblPropName_->setText(property ? property->Name() : QString());
  lblDesc_->setText(property ? property->Description() : QString());
}

// When checkEntry refuses the text, its reason is shown in a critical message, nothing is stored
// or called back, and false is returned.
bool frmProperties::commitText(int row, const QString& text) {
  cProperty* property = model_->property(row);
  if (!property) return false;
  const PropertyEntry entry = checkEntry(*property, text);
  if (!entry.accepted) {
    ui_.message(entry.refusal, MsgIcon::Critical, MsgButtons::Ok);
    return false;
  }
  property->setValue(entry.value);
  model_->valueChanged(row);
  callBack(*property, entry.value);
  return true;
}

void frmProperties::commitOption(int row, int index) {
  cProperty* property = model_->property(row);
  // The stored value is the option's index, and the publisher gets both the index and the option's
  // text; an index outside 0..OptionCount()-1 is ignored.
  if (!property || index < 0 || index >= property->OptionCount()) return;
  property->setValue(index);
  model_->valueChanged(row);
  callBack(*property, index, property->OptionItem(index));
}

void frmProperties::clickLink(int row) {
  // A link row stores no value: the publisher is only called back.
  if (const cProperty* property = model_->property(row)) callBack(*property);
}
