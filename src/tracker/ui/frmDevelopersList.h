#pragma once

#include <QDialog>

class QTableWidget;
class UserInterface;
class cProject;

// "Developer List": the project's developers in an editable table with an
// add row at the end, and the default developer. The table is a working
// area: the project changes only on Apply or OK.
class frmDevelopersList : public QDialog {
  Q_OBJECT
 public:
  frmDevelopersList(cProject& project, UserInterface& ui, QWidget* parent = nullptr);

  QTableWidget& table() const { return *table_; }
  // The row of the add row (always the last).
  int addRow() const;
  // Ends an edit of a cell with `text` as the user typed it: refused names
  // are told and leave the cell as it was. False when refused.
  bool commitEdit(int row, int column, const QString& text);
  void makeDefault();
  void deleteSelected();
  void apply();
  // The name of the row marked as default, or empty.
  QString markedDeveloper() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void appendRow(const QString& name, const QString& realName, const QString& mail, int at);
  void appendAddRow();
  void onCurrentRowChanged(int row);
  void paintMarks();

  cProject& project_;
  UserInterface& ui_;
  QTableWidget* table_ = nullptr;
};
