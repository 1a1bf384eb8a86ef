/*
 * A status-bar widget that starts hidden. It builds its label, moving bar and Stop button on the
 * first setBusy(true), and passes the button's click on as stopRequested.
 */
#include "toolchain/ui/CompilerBusyIndicator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStyle>
#include <QToolButton>

CompilerBusyIndicator::CompilerBusyIndicator(QWidget* parent) : QWidget(parent) { hide(); }

void CompilerBusyIndicator::buildContents() {
  // Set first, so later setBusy(true) calls never create a second layout and widget set.
  built_ = true;
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(tr("Compiling…"), this);
  auto* progress = new QProgressBar(this);
  progress->setRange(0, 0);  // no known end: a moving bar
  progress->setTextVisible(false);
  progress->setMaximumWidth(120);
  // The bar is capped at the label's height, so the indicator does not make the status bar taller.
  progress->setMaximumHeight(label->sizeHint().height());
  auto* stop = new QToolButton(this);
  stop->setObjectName(QStringLiteral("stopCompiler"));
  stop->setText(tr("Stop"));
  stop->setToolTip(tr("Stop the compiler"));
  stop->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
  stop->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  stop->setAutoRaise(true);
  layout->addWidget(label);
  layout->addWidget(progress);
  layout->addWidget(stop);
  connect(stop, &QToolButton::clicked, this, &CompilerBusyIndicator::stopRequested);
}

void CompilerBusyIndicator::setBusy(bool busy) {
  // setBusy(false) before any compile only hides the widget. Nothing is built.
  if (busy && !built_) buildContents();
  setVisible(busy);
}
