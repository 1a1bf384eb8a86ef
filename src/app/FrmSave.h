#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

// "Save all documents": lists the modified documents with check boxes and
// lets the user save the ticked ones, drop all changes, or cancel closing.
class FrmSave : public QDialog {
  Q_OBJECT
 public:
  enum class Choice { SaveSelected, CloseAll, Cancel };

  FrmSave(const QStringList& modifiedFiles, QWidget* parent);

  int entryCount() const { return count_; }
  // The rows of the ticked entries, first to last.
  QList<int> checkedRows() const;
  // Cancel until a button says otherwise, so the close box cancels too.
  Choice choice() const { return choice_; }

  QListWidget* list() const { return list_; }

 private:
  void choose(Choice choice);

  QListWidget* list_;
  int count_ = 0;
  Choice choice_ = Choice::Cancel;
};
