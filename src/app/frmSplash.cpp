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
// program's start. It is drawn straight from the program's own bytes, not
// copied into a pixmap first (fresh memory is slow to touch). The version
// is written on it in the interface's font, which the window needs anyway.
class SplashPicture : public QWidget {
 public:
  explicit SplashPicture(QWidget* parent)
      : QWidget(parent), picture_(readBuiltInPicture(QStringLiteral(":/images/splash.ppm"))) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(picture_.size());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
    painter.setPen(QColor(0x94, 0xa3, 0xb8));
    painter.drawText(QRect(0, 150, width(), 24), Qt::AlignCenter, QStringLiteral("Version ") + shortVersion());
  }

 private:
  QImage picture_;
};

}  // namespace

frmSplash::frmSplash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmSplash"));
  setWindowTitle(QStringLiteral("Loading"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(new SplashPicture(this));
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
