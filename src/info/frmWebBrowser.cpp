/*
 * Shows a page in a QTextBrowser that fills a document tab, and keeps url_ matching what is on
 * screen. setURL stores the text it is given, and each later navigation replaces it with the
 * page's address, as a local path for files.
 */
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
  // Following a link is navigating too.
  connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
    if (!url.isEmpty()) url_ = url.isLocalFile() ? url.toLocalFile() : url.toString();
  });
}

void frmWebBrowser::setURL(const QString& url) {
  if (url.isEmpty()) return;
  url_ = url;
  // Text naming an existing file becomes a file URL; any other text goes through
  // QUrl::fromUserInput, which turns a bare host name into a web address.
  const QUrl address = QFileInfo::exists(url) ? QUrl::fromLocalFile(url) : QUrl::fromUserInput(url);
  browser_->setSource(address);
}
