#pragma once

#include <QDialog>
#include <QIcon>
#include <QList>
#include <QStringList>

class QFileDialog;
class QListWidget;
class QPushButton;
class QTabWidget;

// "Open": adds files to the project, either a new file of a chosen kind
// (page "New") or existing files picked in the platform's file chooser
// (page "Existing"). The caller sets it up, runs it and reads `Cancelled`,
// `IsNew` and `filename`; one dialog serves one use.
class frmNew : public QDialog {
  Q_OBJECT
 public:
  // How the file chooser of the "Existing" page starts.
  struct Chooser {
    QString initialFolder;
    QStringList nameFilters;  // Qt filters; the first is selected
    QString defaultSuffix;
  };

  explicit frmNew(QWidget* parent = nullptr);

  // Set before `load`.
  bool ShowNew() const { return showNew_; }
  void setShowNew(bool value) { showNew_ = value; }
  void AddNewType(const QString& name, int icon);
  void setNewImageList(const QList<QIcon>& icons) { images_ = icons; }
  void setChooser(const Chooser& chooser) { chooserSettings_ = chooser; }
  // Builds the pages; the dialog is then ready to be shown.
  void load();

  bool Cancelled() const { return cancelled_; }
  bool IsNew() const { return isNew_; }
  // A new kind's name; or the chosen path, or for several files their folder
  // and their names, each in double quotes, separated by blanks.
  const QString& filename() const { return filename_; }
  // The chosen existing files, whole paths (names with quotes are safe here).
  const QStringList& filenames() const { return files_; }

  // The keyboard order of the "New" page: list, "&Open", "&Cancel". True
  // when the focus was moved.
  bool SetForwardFocus();
  bool SetBackwardFocus();

  QTabWidget* tabs() const { return tabs_; }
  QListWidget* list() const { return list_; }
  QPushButton* openButton() const { return open_; }
  QPushButton* cancelButton() const { return cancel_; }
  QFileDialog* chooser() const { return chooser_; }
  // The file-name box of the chooser.
  QString chooserFileName() const;

 protected:
  bool focusNextPrevChild(bool next) override;

 private:
  struct NewType {
    QString name;
    int icon;
  };
  QWidget* buildNewPage();
  void buildChooser();
  void onPageChanged(int index);
  void openNew();
  void onFilesChosen(const QStringList& files);
  bool onNewPage() const;
  bool moveFocus(bool forward);

  bool showNew_ = false;
  QList<NewType> types_;
  QList<QIcon> images_;
  Chooser chooserSettings_;
  bool cancelled_ = true;
  bool isNew_ = false;
  QString filename_;
  QStringList files_;

  QTabWidget* tabs_;
  QWidget* newPage_ = nullptr;
  QListWidget* list_ = nullptr;
  QPushButton* open_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QFileDialog* chooser_ = nullptr;
};
