#pragma once

#include <QStyledItemDelegate>

class PropertyTableModel;

// Makes the in-place editor that suits a property's type and commits it
// through the panel, which checks the entry: a refused entry keeps the editor
// open with the old value back in it.
class PropertyDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  // The panel's answers to the editors.
  class Editing {
   public:
    virtual ~Editing() = default;
    // True when the text was stored; otherwise the user has been told why.
    virtual bool commitText(int row, const QString& text) = 0;
    virtual void commitOption(int row, int index) = 0;
    virtual void clickLink(int row) = 0;
  };

  PropertyDelegate(const PropertyTableModel& model, Editing& editing, QObject* parent = nullptr)
      : QStyledItemDelegate(parent), model_(model), editing_(editing) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  // Editors commit through the panel, never through the model.
  void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool commitLineEdit(QWidget* editor, bool refocusOnRefusal);

  const PropertyTableModel& model_;
  Editing& editing_;
};
