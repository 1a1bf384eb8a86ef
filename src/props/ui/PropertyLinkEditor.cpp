/*
 * Lays out a stretching caption beside a "..." tool button and forwards the button's click as
 * linkClicked. The caption only shows the value and is never edited here.
 */
#include "props/ui/PropertyLinkEditor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

PropertyLinkEditor::PropertyLinkEditor(QWidget* parent)
    : QWidget(parent), lblCaption_(new QLabel(this)), lblLink_(new QToolButton(this)) {
  setObjectName(QStringLiteral("cmdLink"));
  setAutoFillBackground(true);
  lblCaption_->setObjectName(QStringLiteral("lblCaption"));
  lblLink_->setObjectName(QStringLiteral("lblLink"));
  lblLink_->setText(QStringLiteral("..."));
  lblLink_->setCursor(Qt::PointingHandCursor);
  // Pressed and normal colours of the button.
  lblLink_->setStyleSheet(QStringLiteral("QToolButton { background: rgb(188, 195, 214); border: none; padding: 0 6px; }"
                                         "QToolButton:pressed { background: rgb(134, 147, 181); }"));
  auto* layout = new QHBoxLayout(this);
  // There is a small inset on the left only, so the button sits flush against the cell's right
  // edge.
  layout->setContentsMargins(4, 0, 0, 0);
  layout->setSpacing(2);
  // A stretch factor of 1 gives the caption all the spare width, leaving the button at its own
  // size.
  layout->addWidget(lblCaption_, 1);
  layout->addWidget(lblLink_);
  connect(lblLink_, &QToolButton::clicked, this, &PropertyLinkEditor::linkClicked);
  // Focus given to the editor goes to the button, so Space can press it once the editor opens.
  setFocusProxy(lblLink_);
}

void PropertyLinkEditor::setCaption(const QString& text) { lblCaption_->setText(text); }
