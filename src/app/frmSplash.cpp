#include "app/frmSplash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "app/AppVersion.h"

namespace {

QPixmap splashPicture() {
  QPixmap picture(420, 200);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient background(0, 0, 0, picture.height());
  background.setColorAt(0, QColor(0x24, 0x3b, 0x55));
  background.setColorAt(1, QColor(0x14, 0x1e, 0x30));
  painter.fillRect(picture.rect(), background);
  painter.setPen(QColor(0xf5, 0x9e, 0x0b));
  QFont title = painter.font();
  title.setPointSize(30);
  title.setBold(true);
  painter.setFont(title);
  painter.drawText(QRect(0, 40, picture.width(), 60), Qt::AlignCenter, mainWindowCaption());
  QFont subtitle = painter.font();
  subtitle.setPointSize(11);
  subtitle.setBold(false);
  painter.setFont(subtitle);
  painter.setPen(QColor(0xcb, 0xd5, 0xe1));
  painter.drawText(QRect(0, 110, picture.width(), 30), Qt::AlignCenter,
                   QStringLiteral("An IDE for the Fenix game programming language"));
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
