/*
 * Learns what a program is by running it once and reading the first non-blank line it prints, with
 * a single-shot timer as the limit. ask() either reuses a kept answer at once or starts one
 * QProcess. finish() is reached from the process ending, from its start failure or from the timer,
 * and dropRunning() tears the process down before each new question and on destruction.
 */
#include "toolchain/FenixBanner.h"

#include <QProcess>

#include "toolchain/FenixEnvironment.h"
#include "toolchain/OutputText.h"
#include "toolchain/FenixProcess.h"

namespace {

// Banners are short; a program that prints more is not read further.
constexpr qint64 kMaxRead = 4096;

QString firstLine(const QByteArray& bytes) {
  // Splitting on '\n' and then trimming also removes a trailing '\r', so CRLF output reads the
  // same.
  for (const QString& line : decodeOutput(bytes.left(kMaxRead)).split('\n')) {
    const QString trimmed = line.trimmed();
    if (!trimmed.isEmpty()) return trimmed;
  }
  return {};
}

}  // namespace

FenixBanner::FenixBanner(QObject* parent) : QObject(parent) {
  timeout_.setSingleShot(true);
  timeout_.setInterval(kTimeoutMs);
  connect(&timeout_, &QTimer::timeout, this, [this] {
    finish({false, QStringLiteral("no answer within %1 seconds").arg(kTimeoutMs / 1000)});
  });
}

FenixBanner::~FenixBanner() { dropRunning(); }

void FenixBanner::ask(const QString& program) {
  // A kept answer is emitted synchronously, before ask() returns.
  if (const auto known = answers_.constFind(program); known != answers_.constEnd()) {
    dropRunning();
    emit answered(program, known->ran, known->text);
    return;
  }
  // When the same program is already being asked about, its running answer will be emitted, so
  // nothing restarts.
  if (process_ && asked_ == program) return;
  dropRunning();
  asked_ = program;
  process_ = new QProcess(this);
  process_->setProcessChannelMode(QProcess::MergedChannels);
  process_->setStandardInputFile(QProcess::nullDevice());
  process_->setProcessEnvironment(compilerEnvironment());
  fenixprocess::leadOwnGroup(*process_);
  connect(process_, &QProcess::finished, this, [this] { finish({true, firstLine(process_->readAll())}); });
  connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) finish({false, fenixprocess::startFailureReason(*process_)});
  });
  timeout_.start();
  process_->start(program, {});
}

void FenixBanner::finish(const Answer& answer) {
  const QString program = asked_;
  // Not kept when it timed out: the machine may just have been busy.
  if (answer.ran || process_->error() == QProcess::FailedToStart) answers_.insert(program, answer);
  // The process is dropped before emitting, so a slot that calls ask() again starts with no
  // process running.
  dropRunning();
  emit answered(program, answer.ran, answer.text);
}

void FenixBanner::dropRunning() {
  timeout_.stop();
  if (!process_) return;
  // It is disconnected first, so killing it cannot reach finish() a second time; deleteLater is
  // used because finish() runs from this process's own signals.
  process_->disconnect(this);
  if (process_->state() != QProcess::NotRunning) {
    fenixprocess::killGroup(*process_);
    process_->waitForFinished(1000);
  }
  process_->deleteLater();
  process_ = nullptr;
}
