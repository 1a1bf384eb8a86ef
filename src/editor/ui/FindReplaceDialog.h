#pragma once

#include <QDialog>

#include "editor/SearchOptions.h"

class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// The editor's find and replace dialog: not modal, stays open while the user
// goes on editing.
class FindReplaceDialog : public QDialog {
  Q_OBJECT

 public:
  enum class Mode { Find, Replace };

  explicit FindReplaceDialog(QWidget* parent = nullptr);

  void showFor(Mode mode);
  Mode mode() const { return mode_; }
  SearchOptions options() const;
  void setOptions(const SearchOptions& options);
  QString replacement() const;
  void setReplacement(const QString& text);
  // A short note under the fields ("not found", how many were replaced).
  void showStatus(const QString& text);
  QString status() const;

 signals:
  void findNextRequested(const SearchOptions& options);
  void replaceRequested(const SearchOptions& options, const QString& replacement);
  void replaceAllRequested(const SearchOptions& options, const QString& replacement);

 private:
  void updateButtons();

  Mode mode_ = Mode::Find;
  QFormLayout* fields_ = nullptr;
  QLineEdit* findEdit_;
  QLabel* replaceLabel_;
  QLineEdit* replaceEdit_;
  QCheckBox* matchCase_;
  QCheckBox* wholeWord_;
  QLabel* status_;
  QPushButton* findButton_;
  QPushButton* replaceButton_;
  QPushButton* replaceAllButton_;
};
