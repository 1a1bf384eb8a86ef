/*
 * Runs one game at a time as a QProcess leading its own process group, reading its input from the
 * null device. Its output goes out through output() chunk by chunk, unless pass-through forwards
 * it. How it ended goes out through ended() as a GameEnd. start() discards a finished process
 * before making a new one, stop() kills the group and waits, and onFinished() drains leftover
 * output before reporting.
 */
#include "toolchain/GameProcess.h"

#include <QProcess>

#include "toolchain/FenixEnvironment.h"
#include "toolchain/FenixProcess.h"

namespace {

// Starting is the system's exec: it answers at once, also through qemu.
constexpr int kStartTimeoutMs = 10000;
// A killed process is gone as soon as the system has taken it down.
constexpr int kStopTimeoutMs = 5000;

}  // namespace

QString GameEnd::text() const {
  switch (how) {
    case How::Stopped: return QStringLiteral("Game stopped");
    case How::Killed: return QStringLiteral("Game ended (killed by signal %1)").arg(code);
    case How::Exited: break;
  }
  return QStringLiteral("Game ended (exit code %1)").arg(code);
}

// Example: killed by signal 9 gives 137, and an exit with code 3 gives 3. Stopped also takes the
// 128 + code form.
int GameEnd::shellExitCode() const { return how == How::Exited ? code : 128 + code; }

GameProcess::GameProcess(QObject* parent) : QObject(parent) {}

GameProcess::~GameProcess() {
  if (!process_) return;
  // Disconnected first, so onFinished cannot emit signals from an object being destroyed while the
  // wait below runs.
  process_->disconnect(this);
  if (process_->state() != QProcess::NotRunning) {
    fenixprocess::killGroup(*process_);
    // Killing the group also ends processes the game started; the wait is capped at 5 s.
    process_->waitForFinished(5000);
  }
}

std::optional<QString> GameProcess::start(const QString& program, const QStringList& arguments,
                                          const QString& workingFolder) {
  if (isRunning()) return QStringLiteral("a game is running already");
  if (process_) {
    // We may be inside a signal of the old process: let it go later.
    process_->disconnect(this);
    process_->deleteLater();
  }
  process_ = new QProcess(this);
  // Reset so that a stop of the previous game does not mark this one as Stopped.
  stopped_ = false;
  process_->setProgram(program);
  process_->setArguments(arguments);
  process_->setWorkingDirectory(workingFolder);
  process_->setStandardInputFile(QProcess::nullDevice());
  process_->setProcessEnvironment(gameEnvironment());
  process_->setProcessChannelMode(passThrough_ ? QProcess::ForwardedChannels : QProcess::SeparateChannels);
  fenixprocess::leadOwnGroup(*process_);
  connect(process_, &QProcess::readyReadStandardOutput, this, [this] { readStream(Stream::Output); });
  connect(process_, &QProcess::readyReadStandardError, this, [this] { readStream(Stream::Errors); });
  connect(process_, &QProcess::finished, this, &GameProcess::onFinished);
  process_->start();
  // On failure the process is torn down at once and process_ is left null, so isRunning() stays
  // false and no runningChanged is emitted.
  if (!process_->waitForStarted(kStartTimeoutMs)) {
    const QString reason = fenixprocess::startFailureReason(*process_);
    process_->disconnect(this);
    fenixprocess::killGroup(*process_);
    process_->deleteLater();
    process_ = nullptr;
    return reason;
  }
  emit runningChanged(true);
  return std::nullopt;
}

bool GameProcess::isRunning() const { return process_ && process_->state() != QProcess::NotRunning; }

void GameProcess::stop() {
  if (!isRunning()) return;
  // Set before the kill so that onFinished, which can run inside waitForFinished, reports Stopped
  // rather than Killed.
  stopped_ = true;
  fenixprocess::killGroup(*process_);
  process_->waitForFinished(kStopTimeoutMs);
}

void GameProcess::readStream(Stream stream) {
  const QByteArray bytes =
      stream == Stream::Output ? process_->readAllStandardOutput() : process_->readAllStandardError();
  if (!bytes.isEmpty()) emit output(stream, bytes);
}

void GameProcess::onFinished() {
  // Output that arrived after the last readyRead signals is read here, before ended(), so
  // receivers get all of it.
  if (!passThrough_) {
    readStream(Stream::Output);
    readStream(Stream::Errors);
  }
  GameEnd end;
  if (stopped_)
    end.how = GameEnd::How::Stopped;
  else if (process_->exitStatus() == QProcess::CrashExit)
    end.how = GameEnd::How::Killed;
  end.code = process_->exitCode();
  emit runningChanged(false);
  emit ended(end);
}
