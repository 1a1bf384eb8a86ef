#include "toolchain/ExecuteCapture.h"

#include <QFileInfo>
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
  running_ = true;
  stopped_ = false;
  process_->setProcessChannelMode(QProcess::MergedChannels);
  process_->setStandardInputFile(QProcess::nullDevice());
  process_->setWorkingDirectory(workingFolder);
  process_->setProcessEnvironment(compilerEnvironment());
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

QString ExecuteCapture::output() const { return decodeOutput(bytes_); }

void ExecuteCapture::readAvailable() {
  const QByteArray chunk = process_->readAllStandardOutput();
  const qint64 room = kMaxOutput - bytes_.size();
  if (room <= 0) return;  // keep draining the pipe so the child never blocks
  bytes_.append(chunk.left(room));
  emit outputChanged(output());
}

void ExecuteCapture::onProcessFinished() {
  if (!running_) return;
  readAvailable();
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
