#pragma once

#include <QWidget>

class QLabel;

// frmSplash: the borderless window shown while the program starts, a picture
// with a one-line message below it.
class frmSplash : public QWidget {
  Q_OBJECT
 public:
  frmSplash();
  void SetSplashMessage(const QString& text);
  QString message() const;

 private:
  QLabel* message_;
};
