/*
 * Collects a run's standard output and standard error into two tails, redraws the Debug and Errors
 * panels from them on a coalescing timer, and appends the end line; a new run clears everything.
 */
#include "app/GameConsole.h"

#include "toolchain/ui/OutputPanel.h"

namespace {

const QString kDebugDock = QStringLiteral("fDebug");
const QString kErrorsDock = QStringLiteral("fErrors");

}  // namespace

GameConsole::GameConsole(GameProcess& game, PanelOnDemand<OutputPanel>& debugPanel,
                         PanelOnDemand<OutputPanel>& errorsPanel, QObject* parent)
    : QObject(parent), debugPanel_(debugPanel), errorsPanel_(errorsPanel) {
  refresh_.setSingleShot(true);
  refresh_.setInterval(kRefreshMs);
  connect(&refresh_, &QTimer::timeout, this, &GameConsole::refresh);
  connect(&game, &GameProcess::runningChanged, this, [this](bool running) {
    if (running) startRun();
  });
  connect(&game, &GameProcess::output, this, &GameConsole::receive);
  connect(&game, &GameProcess::ended, this, &GameConsole::endRun);
}

void GameConsole::startRun() {
  output_.clear();
  errors_.clear();
  endLine_.clear();
  broughtToFront_ = false;
  refresh();
}

void GameConsole::receive(GameProcess::Stream stream, const QByteArray& bytes) {
  const bool toOutput = stream == GameProcess::Stream::Output;
  (toOutput ? output_ : errors_).append(bytes);
  // The first chunk of a run is shown at once and its panel brought forward; later chunks wait for
  // the timer.
  if (!broughtToFront_) {
    broughtToFront_ = true;
    refresh();
    emit panelToFront(toOutput ? kDebugDock : kErrorsDock);
    return;
  }
  // A running timer is not restarted, so steady output is redrawn every kRefreshMs rather than
  // postponed until it stops.
  if (!refresh_.isActive()) refresh_.start();
}

// A game that said nothing still shows how it ended.
void GameConsole::endRun(const GameEnd& end) {
  endLine_ = end.text();
  refresh();
  if (!broughtToFront_) {
    broughtToFront_ = true;
    emit panelToFront(kDebugDock);
  }
}

void GameConsole::refresh() {
  // Stopped here because refresh is also called directly, which makes a pending tick redundant.
  refresh_.stop();
  QString debugText = output_.text();
  if (!endLine_.isEmpty()) {
    // A missing final newline is added so the end line starts on its own line.
    if (!debugText.isEmpty() && !debugText.endsWith('\n')) debugText += '\n';
    debugText += endLine_ + '\n';
  }
  show(debugPanel_, debugText);
  show(errorsPanel_, errors_.text());
}

// A panel not made yet is made only for text to show.
void GameConsole::show(PanelOnDemand<OutputPanel>& panel, const QString& text) {
  if (!text.isEmpty() || panel.made()) panel.get()->showText(text);
}
