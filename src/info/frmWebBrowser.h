#pragma once

#include "base/ui/DocumentWindow.h"

class QTextBrowser;

// A help page shown as a document tab.
class frmWebBrowser : public DocumentWindow {
  Q_OBJECT
 public:
  explicit frmWebBrowser(QWidget* parent = nullptr);

  const QString& URL() const { return url_; }
  // Stores the address and shows it; an empty text changes nothing.
  void setURL(const QString& url);

  QTextBrowser* browser() const { return browser_; }

 private:
  QTextBrowser* browser_;
  QString url_;
};
