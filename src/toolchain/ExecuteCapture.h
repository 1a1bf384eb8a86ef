#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <functional>

// Runs a program and collects what it writes on standard output and standard
// error, in the order written, without blocking the caller. Only the first
// kMaxOutput bytes are kept, and after them the lines that setKeptLines
// picks (a few, each cut to kMaxKeptLine): memory stays bounded whatever the
// program prints, yet a late error line is not lost. The child runs in its
// own process group, so stop() also ends whatever it started.
class ExecuteCapture : public QObject {
  Q_OBJECT
 public:
  static constexpr qint64 kMaxOutput = 30720;
  static constexpr qsizetype kMaxKeptLines = 8;
  static constexpr qsizetype kMaxKeptLine = 4096;

  explicit ExecuteCapture(QObject* parent = nullptr);
  ~ExecuteCapture() override;

  // The outcome arrives through finished(), also when the start fails.
  // Does nothing while a child is running.
  void start(const QString& program, const QStringList& arguments, const QString& workingFolder);
  // Children started from now on run at a lower priority (background work).
  void setBackground(bool background) { background_ = background; }
  bool isRunning() const { return running_; }
  // Ends the child; finished() then reports stopped = true.
  void stop();
  QString output() const;
  // Which lines after the first kMaxOutput bytes are kept.
  void setKeptLines(std::function<bool(const QString& line)> keep) { keep_ = std::move(keep); }
  // How the last run ended (valid once finished() was sent): killed by a
  // signal (crashed, exitCode() is its number) or exited with exitCode().
  bool crashed() const { return crashed_; }
  int exitCode() const { return exitCode_; }

 signals:
  void outputChanged(const QString& textSoFar);
  void finished(const QString& text, bool stopped);

 private:
  void readAvailable();
  void onProcessFinished();
  void onProcessError(QProcess::ProcessError error);
  void finishWith(const QString& text);

  void takeLines(QByteArrayView bytes);
  void keepLine();

  QProcess* process_ = nullptr;
  QByteArray bytes_;
  std::function<bool(const QString&)> keep_;
  // After the first kMaxOutput bytes: the line being read, how many bytes
  // are not shown, and the lines kept.
  QByteArray partialLine_;
  qint64 leftOut_ = 0;
  QStringList keptLines_;
  bool running_ = false;
  bool stopped_ = false;
  bool crashed_ = false;
  int exitCode_ = 0;
  bool background_ = false;
};
