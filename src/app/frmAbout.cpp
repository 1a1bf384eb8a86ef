/*
 * Builds the modal About dialog: a heading row with the program icon, name and version label, an
 * identity line pointing at the license link, a thanks line, credits naming the editor, toolkit
 * and compression library versions, and a row of two links for the license and for closing. The
 * width is fixed and the height is taken from the layout once every widget is added. paintEvent
 * draws the background behind them.
 */
#include "app/frmAbout.h"

#include <Qsci/qsciglobal.h>
#include <zlib.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "app/AppVersion.h"
#include "app/MainImageList.h"
#include "app/frmLicense.h"
#include "base/UserInterface.h"

namespace {

// Bolds a copy of the label's own font, so the size still follows the style.
QLabel* boldLabel(const QString& text) {
  auto* label = new QLabel(text);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

// What the program is, whose it is and under which licence.
QString identityText() {
  // The [LICENSE] here is plain text that points at the link of that name in the bottom row.
  return QStringLiteral("Corvane %1, an IDE for the Fenix game language.<br>"
                        "Free software under the GNU General Public License, version 3 (see [LICENSE]).")
      .arg(releaseVersion());
}

// QScintilla's and zlib's versions are fixed from their headers at build time, while qVersion()
// reports the Qt library loaded at run time.
QString creditsText() {
  return QStringLiteral(
             "Editor control: QScintilla %1 by Riverbank Computing, on Scintilla by Neil Hodgson.<br>"
             "User interface: the Qt %2 toolkit by The Qt Company and the Qt Project.<br>"
             "MAP images are read with zlib %3 by Jean-loup Gailly and Mark Adler.<br><br>"
             "This program offers NO guarrantee and its developers are not responsible for the possible damage "
             "it may cause<br>"
             "Please, report any bugs or comments.")
      .arg(QStringLiteral(QSCINTILLA_VERSION_STR), QString::fromLatin1(qVersion()), QStringLiteral(ZLIB_VERSION));
}

}  // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QStringLiteral("About ") + programTitle());
  // With only the title and close hints after CustomizeWindowHint, the title bar gets no minimize
  // or maximize buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);

  auto* credits = new QLabel(creditsText());
  credits->setObjectName(QStringLiteral("lblCredits"));
  credits->setWordWrap(true);
  // The credits use 85% of the default point size, so they read as fine print below the identity
  // line.
  QFont small = credits->font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  credits->setFont(small);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 20, 24, 16);
  layout->setSpacing(14);
  layout->addWidget(makeHeading());
  auto* identity = new QLabel(identityText());
  identity->setObjectName(QStringLiteral("lblIdentity"));
  identity->setWordWrap(true);
  layout->addWidget(identity);
  layout->addWidget(boldLabel(QStringLiteral("Thanks to all betatesters.")));
  layout->addWidget(credits);
  layout->addWidget(makeLinks());
  // These must follow every addWidget: the height is fixed to the layout's hint at this moment, so
  // widgets added later would get no room of their own.
  setFixedWidth(520);
  setFixedHeight(sizeHint().height());
}

QWidget* frmAbout::makeHeading() {
  auto* heading = new QWidget;
  auto* row = new QHBoxLayout(heading);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  auto* logo = new QLabel;
  logo->setPixmap(mainimagelist::programIcon().pixmap(56, 56));
  row->addWidget(logo);
  row->addSpacing(14);
  auto* name = new QLabel(QStringLiteral("Corvane"));
  QFont big = name->font();
  big.setPointSizeF(big.pointSizeF() * 2.6);
  big.setBold(true);
  name->setFont(big);
  // The number shares the name's enlarged bold font, with italic added, and is drawn in the same
  // blue as the band paintEvent draws.
  auto* number = new QLabel(QStringLiteral("02"));
  big.setItalic(true);
  number->setFont(big);
  number->setStyleSheet(QStringLiteral("color: #3a7bc8;"));
  // lblVersion_ is kept so that versionLabel can read its text back later.
  lblVersion_ = new QLabel(aboutVersionLabel());
  lblVersion_->setObjectName(QStringLiteral("lblVersion"));
  QFont versionFont = lblVersion_->font();
  versionFont.setPointSizeF(versionFont.pointSizeF() * 1.3);
  lblVersion_->setFont(versionFont);
  // Aligned to the bottom, the three text sizes share one bottom edge.
  row->addWidget(name, 0, Qt::AlignBottom);
  row->addWidget(number, 0, Qt::AlignBottom);
  row->addWidget(lblVersion_, 0, Qt::AlignBottom);
  row->addStretch();
  return heading;
}

QWidget* frmAbout::makeLinks() {
  auto* links = new QWidget;
  auto* row = new QHBoxLayout(links);
  row->setContentsMargins(0, 0, 0, 0);
  row->addStretch();
  // Each link's href is a dummy: the label opens nothing itself, and linkActivated calls the given
  // member, by mouse or keyboard.
  const auto link = [&](const QString& name, const QString& text, void (frmAbout::*action)()) {
    auto* label = new QLabel(QStringLiteral("<a href=\"#\" style=\"text-decoration:none\"><b>%1</b></a>").arg(text));
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setCursor(Qt::PointingHandCursor);
    connect(label, &QLabel::linkActivated, this, action);
    row->addWidget(label);
  };
  link(QStringLiteral("lnkLicense"), QStringLiteral("[LICENSE]"), &frmAbout::showLicense);
  link(QStringLiteral("lnkOK"), QStringLiteral("[OK]"), &frmAbout::accept);
  return links;
}

QString frmAbout::versionLabel() const { return lblVersion_->text(); }

// exec runs the license dialog as a nested modal loop and returns once it is closed; the About
// dialog stays open.
void frmAbout::showLicense() {
  frmLicense license(this);
  license.exec();
}

// A quiet background: a light gradient with a thin band of the program's blue on top.
void frmAbout::paintEvent(QPaintEvent*) {
  // The gradient runs from the palette's Base colour at the top to Window at the bottom, so it
  // follows the current palette, and the 4-pixel band is painted over it.
  QPainter painter(this);
  QLinearGradient gradient(rect().topLeft(), rect().bottomLeft());
  gradient.setColorAt(0, palette().color(QPalette::Base));
  gradient.setColorAt(1, palette().color(QPalette::Window));
  painter.fillRect(rect(), gradient);
  painter.fillRect(QRect(0, 0, width(), 4), QColor(0x3a, 0x7b, 0xc8));
}
