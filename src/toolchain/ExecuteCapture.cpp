#include "toolchain/ExecuteCapture.h"

#include <QFileInfo>
#include <algorithm>
#include <cerrno>

#include "toolchain/FenixEnvironment.h"
#include "toolchain/OutputText.h"
#include "toolchain/FenixProcess.h"

namespace {

// The system error number that best explains why `program` did not start.
int startErrorNumber(const QString& program) {
  const QFileInfo info(program);
  if (!info.exists()) return ENOENT;
  if (info.isDir() || !info.isExecutable()) return EACCES;
  return ENOEXEC;
}

}  // namespace

ExecuteCapture::ExecuteCapture(QObject* parent) : QObject(parent) {}

ExecuteCapture::~ExecuteCapture() {
  if (!process_) return;
  process_->disconnect(this);
  if (running_) {
    fenixprocess::killGroup(*process_);
    process_->waitForFinished(5000);
  }
}

void ExecuteCapture::start(const QString& program, const QStringList& arguments, const QString& workingFolder) {
  if (running_) return;
  if (process_) {
    // We may be inside a signal of the old process: let it go later.
    process_->disconnect(this);
    process_->deleteLater();
  }
  process_ = new QProcess(this);
  bytes_.clear();
  partialLine_.clear();
  leftOut_ = 0;
  keptLines_.clear();
  crashed_ = false;
  exitCode_ = 0;
  running_ = true;
  stopped_ = false;
  process_->setProcessChannelMode(QProcess::MergedChannels);
  process_->setStandardInputFile(QProcess::nullDevice());
  process_->setWorkingDirectory(workingFolder);
  process_->setProcessEnvironment(compilerEnvironment());
  if (background_)
    fenixprocess::leadOwnGroupInBackground(*process_);
  else
    fenixprocess::leadOwnGroup(*process_);
  connect(process_, &QProcess::readyReadStandardOutput, this, &ExecuteCapture::readAvailable);
  connect(process_, &QProcess::finished, this, &ExecuteCapture::onProcessFinished);
  connect(process_, &QProcess::errorOccurred, this, &ExecuteCapture::onProcessError);
  process_->start(program, arguments);
}

void ExecuteCapture::stop() {
  if (!running_ || !process_ || process_->state() == QProcess::NotRunning) return;
  stopped_ = true;
  fenixprocess::killGroup(*process_);
}

QString ExecuteCapture::output() const {
  QString text = decodeOutput(bytes_);
  if (leftOut_ == 0) return text;
  if (!text.endsWith(u'\n')) text += u'\n';
  text += QStringLiteral("[%1 more bytes of output not shown]\n").arg(leftOut_);
  for (const QString& line : keptLines_) text += line + u'\n';
  return text;
}

void ExecuteCapture::readAvailable() {
  // Drained whatever it holds, so the child never blocks on a full pipe.
  const QByteArray chunk = process_->readAllStandardOutput();
  if (chunk.isEmpty()) return;
  const qsizetype head = static_cast<qsizetype>(std::clamp<qint64>(kMaxOutput - bytes_.size(), 0, chunk.size()));
  if (head > 0 && head < chunk.size()) {
    // The line the shown part ends in is read whole beyond it.
    const QByteArray shown = bytes_ + chunk.left(head);
    partialLine_ = shown.mid(shown.lastIndexOf('\n') + 1).left(kMaxKeptLine);
  }
  bytes_.append(chunk.left(head));
  const qsizetype keptBefore = keptLines_.size();
  if (head < chunk.size()) {
    const QByteArrayView beyond = QByteArrayView(chunk).sliced(head);
    leftOut_ += beyond.size();
    takeLines(beyond);
  }
  // A flood past the shown part redraws nothing until a kept line arrives or it ends.
  if (head > 0 || keptLines_.size() != keptBefore) emit outputChanged(output());
}

// The lines after the shown part: only those the caller asked for are kept.
void ExecuteCapture::takeLines(QByteArrayView bytes) {
  qsizetype start = 0;
  while (start < bytes.size()) {
    const qsizetype end = bytes.indexOf('\n', start);
    const QByteArrayView piece = bytes.sliced(start, (end < 0 ? bytes.size() : end) - start);
    // Of a longer line than any the diagnostics read, the start is enough.
    partialLine_.append(piece.first(std::clamp<qsizetype>(kMaxKeptLine - partialLine_.size(), 0, piece.size())));
    if (end < 0) return;
    keepLine();
    start = end + 1;
  }
}

void ExecuteCapture::keepLine() {
  const QString line = decodeOutput(partialLine_).trimmed();
  partialLine_.clear();
  if (keep_ && keptLines_.size() < kMaxKeptLines && keep_(line)) keptLines_ << line;
}

void ExecuteCapture::onProcessFinished() {
  if (!running_) return;
  readAvailable();
  // The last line may end without a line break.
  if (leftOut_ > 0 && !partialLine_.isEmpty()) keepLine();
  crashed_ = process_->exitStatus() == QProcess::CrashExit;
  exitCode_ = process_->exitCode();
  finishWith(output());
}

void ExecuteCapture::onProcessError(QProcess::ProcessError error) {
  if (error != QProcess::FailedToStart || !running_) return;
  const QString text = QStringLiteral("Error: CreateProcess failed. ") +
                       QString::number(startErrorNumber(process_->program()));
  // May be reported from inside start(): answer later, like a normal end.
  QMetaObject::invokeMethod(this, [this, text] { finishWith(text); }, Qt::QueuedConnection);
}

void ExecuteCapture::finishWith(const QString& text) {
  running_ = false;
  emit finished(text, stopped_);
}
