#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QStringList>

// Runs a program and collects what it writes on standard output and standard
// error, in the order written, without blocking the caller. Only the first
// kMaxOutput bytes are kept. The child runs in its own process group, so
// stop() also ends whatever it started.
class ExecuteCapture : public QObject {
  Q_OBJECT
 public:
  static constexpr qint64 kMaxOutput = 30720;

  explicit ExecuteCapture(QObject* parent = nullptr);
  ~ExecuteCapture() override;

  // The outcome arrives through finished(), also when the start fails.
  // Does nothing while a child is running.
  void start(const QString& program, const QStringList& arguments, const QString& workingFolder);
  bool isRunning() const { return running_; }
  // Ends the child; finished() then reports stopped = true.
  void stop();
  QString output() const;

 signals:
  void outputChanged(const QString& textSoFar);
  void finished(const QString& text, bool stopped);

 private:
  void readAvailable();
  void onProcessFinished();
  void onProcessError(QProcess::ProcessError error);
  void finishWith(const QString& text);

  QProcess* process_ = nullptr;
  QByteArray bytes_;
  bool running_ = false;
  bool stopped_ = false;
};
