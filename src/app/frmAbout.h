#pragma once

#include <QDialog>

class QLabel;

// frmAbout: the about box. The logo heading with the version label, the
// developers and contact addresses, the credits of the libraries the program
// is built on, and links to the licence and to close.
class frmAbout : public QDialog {
  Q_OBJECT
 public:
  explicit frmAbout(QWidget* parent = nullptr);

  QString versionLabel() const;
  // "[LICENSE]": the licence window, modal.
  void showLicense();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* makeHeading();
  QWidget* makeLinks();

  QLabel* lblVersion_ = nullptr;
};
