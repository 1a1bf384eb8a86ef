#include "info/frmWebBrowser.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

frmWebBrowser::frmWebBrowser(QWidget* parent) : DocumentWindow(parent) {
  setObjectName(QStringLiteral("frmWebBrowser"));
  setCaptionText(QStringLiteral("Web Broser"));
  MakeCaption();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  browser_ = new QTextBrowser(this);
  browser_->setOpenExternalLinks(true);
  layout->addWidget(browser_);
}

void frmWebBrowser::setURL(const QString& url) {
  if (url.isEmpty()) return;
  url_ = url;
  const QUrl address = QFileInfo::exists(url) ? QUrl::fromLocalFile(url) : QUrl::fromUserInput(url);
  browser_->setSource(address);
}
