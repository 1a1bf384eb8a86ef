#pragma once

#include <QDialog>

class QListWidget;
class UserInterface;
class cTracker;

// "Edit Categories": the category names of the active tracker. It has no OK
// or Cancel: closing the window writes the list back.
class frmCategoriesEditor : public QDialog {
  Q_OBJECT
 public:
  frmCategoriesEditor(cTracker& tracker, UserInterface& ui, QWidget* parent = nullptr);

  QListWidget& list() const { return *list_; }
  void newCategory();
  void editCategory();
  void deleteCategory();
  void done(int result) override;

 private:
  // False (and the user told) when another entry has that name in any letter case.
  bool isFree(const QString& name, int exceptRow) const;

  cTracker& tracker_;
  UserInterface& ui_;
  QListWidget* list_ = nullptr;
};
