#pragma once

#include <QObject>
#include <QTimer>

class ToolchainHost;

// Keeps the Debug or Errors panel in step with the running program's
// stdout.txt or stderr.txt in the output folder of the run document (the
// main-source document, else the active source document). A missing or
// unreadable file leaves the panel as it is.
class OutputFollower : public QObject {
  Q_OBJECT
 public:
  enum class Stream { StandardOutput, StandardError };
  static constexpr int kIntervalMs = 200;

  OutputFollower(ToolchainHost& host, Stream stream, QObject* parent = nullptr);

  void start() { timer_.start(); }
  // One tick.
  void poll();

 signals:
  // The file's whole text, on every tick that could read it.
  void textRead(const QString& text);

 private:
  ToolchainHost& host_;
  Stream stream_;
  QTimer timer_;
};
