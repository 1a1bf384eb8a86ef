/*
 * Shows the licence text in a fixed-size, modal, read-only dialog. The constructor reads the
 * COPYING file through licenseText, which falls back to a short note when the file cannot be
 * opened. text() hands back whatever ended up in the text area.
 */
#include "app/frmLicense.h"

#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/Cp1252.h"
#include "base/ProgramFolder.h"

QString licenseText(const QString& path) {
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) return cp1252::decode(file.readAll());
  // Used when the file cannot be opened: %1 is replaced by the path that was tried, so the note
  // names where the file was looked for.
  return QStringLiteral(
             "Corvane is free software, distributed under the GNU General Public License, version 3.\n\n"
             "The licence text could not be read from %1.\n"
             "It is also at https://www.gnu.org/licenses/gpl-3.0.html")
      .arg(path);
}

frmLicense::frmLicense(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmLicense"));
  setWindowTitle(QStringLiteral("License"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);

  txtLicense_ = new QPlainTextEdit;
  txtLicense_->setObjectName(QStringLiteral("txtLicense"));
  txtLicense_->setReadOnly(true);
  txtLicense_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The licence keeps its own line breaks and indents.
  txtLicense_->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtLicense_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  QPalette palette = txtLicense_->palette();
  // The text area's background takes the button colour instead of the usual editing colour.
  palette.setColor(QPalette::Base, palette.color(QPalette::Button));
  txtLicense_->setPalette(palette);
  txtLicense_->setPlainText(licenseText(programfolder::resource(QStringLiteral("COPYING"))));

  auto* ok = new QPushButton(QStringLiteral("&OK"));
  ok->setObjectName(QStringLiteral("cmdOK"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(txtLicense_);
  layout->addLayout(buttons);
  // Wide enough for the licence's 80-column lines.
  const int width = txtLicense_->fontMetrics().horizontalAdvance(QString(80, QLatin1Char('M'))) + 60;
  // The width is the 80 columns plus 60 pixels and the height is 520. Both are fixed, so the
  // dialog cannot be resized.
  setFixedSize(width, 520);
}

// Either the licence file's text or the fallback note.
QString frmLicense::text() const { return txtLicense_->toPlainText(); }
