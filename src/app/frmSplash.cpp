#include "app/frmSplash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "app/AppVersion.h"
#include "base/ui/BuiltInPicture.h"

namespace {

// The picture is images/splash.svg drawn ready: drawing its large title at
// start would load a font of its own and cost about a tenth of the
// program's start. The version is written on it in the interface's font,
// which the window needs anyway.
QPixmap splashPicture() {
  QPixmap picture = QPixmap::fromImage(readBuiltInPicture(QStringLiteral(":/images/splash.ppm")));
  QPainter painter(&picture);
  painter.setPen(QColor(0x94, 0xa3, 0xb8));
  painter.drawText(QRect(0, 150, picture.width(), 24), Qt::AlignCenter,
                   QStringLiteral("Version ") + shortVersion());
  return picture;
}

}  // namespace

frmSplash::frmSplash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmSplash"));
  setWindowTitle(QStringLiteral("Loading"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* picture = new QLabel(this);
  picture->setPixmap(splashPicture());
  layout->addWidget(picture);
  message_ = new QLabel(this);
  message_->setAlignment(Qt::AlignCenter);
  message_->setAutoFillBackground(true);
  message_->setStyleSheet(QStringLiteral("background: white; color: #c2410c; padding: 5px;"));
  layout->addWidget(message_);
  adjustSize();
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void frmSplash::SetSplashMessage(const QString& text) { message_->setText(text); }

QString frmSplash::message() const { return message_->text(); }
