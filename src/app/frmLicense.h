#pragma once

#include <QDialog>

class QPlainTextEdit;

// frmLicense: the program's licence, the file COPYING of the program folder,
// in a read-only text area.
class frmLicense : public QDialog {
  Q_OBJECT
 public:
  explicit frmLicense(QWidget* parent = nullptr);

  QString text() const;

 private:
  QPlainTextEdit* txtLicense_ = nullptr;
};

// The text of COPYING read as 8-bit text, or a short note naming the licence
// and the missing file when it cannot be read.
QString licenseText(const QString& path);
