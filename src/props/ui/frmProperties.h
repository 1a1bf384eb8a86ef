#pragma once

#include <QWidget>
#include <cstdint>

#include "props/cProperties.h"
#include "props/ui/PropertyDelegate.h"

class QLabel;
class QSplitter;
class QTableView;
class PropertyTableModel;
class UserInterface;

// The "Properties" panel: the rows a window publishes, as a two-column grid
// (name, value) edited in place, with the selected row's description below.
// An accepted change is stored and told to the publisher by the method name
// it gave (see PropertyCallback.h).
class frmProperties : public QWidget, private PropertyDelegate::Editing {
  Q_OBJECT
 public:
  // The lowest the description pane gets.
  static constexpr int kMinDescriptionHeight = 37;

  explicit frmProperties(UserInterface& ui, QWidget* parent = nullptr);
  ~frmProperties() override;

  // For publishers, in this order: ClearProperties, AddProperty for each row,
  // AddPropertyOption and AddPropertyDescription as needed, RefreshGrid.
  void ClearProperties();
  void AddProperty(const QString& name, const QString& key, std::int32_t type, QObject* callingObject,
                   const QString& callBackFunction, const QVariant& value, bool editable, std::int16_t max = 0,
                   std::int16_t min = 0, bool canBeEmpty = false);
  // Throws PropertyError when the row is no combo.
  void AddPropertyOption(const QString& key, const QString& text);
  void AddPropertyDescription(const QString& key, const QString& text);
  void RefreshGrid();

  const cProperties& properties() const { return properties_; }
  QTableView* grid() const { return grdProp_; }
  QString shownName() const;
  QString shownDescription() const;

 private:
  bool commitText(int row, const QString& text) override;
  void commitOption(int row, int index) override;
  void clickLink(int row) override;
  void showDescription(int row);
  void forgetPublisher(QObject* publisher);

  UserInterface& ui_;
  cProperties properties_;
  PropertyTableModel* model_;
  QSplitter* splitter_;
  QTableView* grdProp_;
  QLabel* lblPropName_;
  QLabel* lblDesc_;
};
