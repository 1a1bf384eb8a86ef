#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <optional>

class QProcess;

// How a game's run ended.
struct GameEnd {
  enum class How { Exited, Stopped, Killed };
  How how = How::Exited;
  int code = 0;  // the exit code; for Killed the signal's number

  // The last line of the Debug panel: "Game ended (exit code 1)", "Game stopped".
  QString text() const;
  // What a shell would report: the exit code, or 128 + the signal's number.
  int shellExitCode() const;
};

// The running game: the interpreter in a process group of its own, its
// standard output and error handed on as they arrive, each chunk as read.
// Nothing is written into the game's folder. One game at a time.
class GameProcess : public QObject {
  Q_OBJECT
 public:
  enum class Stream { Output, Errors };

  explicit GameProcess(QObject* parent = nullptr);
  // A game still running is ended.
  ~GameProcess() override;

  // The game writes straight to this program's own standard output and
  // error instead (corvane-cli); output() is then never emitted.
  void setPassThrough(bool passThrough) { passThrough_ = passThrough; }

  // Starts `program`; when it cannot start, nothing runs and the reason is
  // returned ("No such file or directory"). Refused while a game runs.
  std::optional<QString> start(const QString& program, const QStringList& arguments, const QString& workingFolder);
  bool isRunning() const;
  // Ends the game and whatever it started, and waits for that (a killed
  // process ends at once); ended() has said so when it returns.
  void stop();

 signals:
  void runningChanged(bool running);
  void output(GameProcess::Stream stream, const QByteArray& bytes);
  void ended(const GameEnd& end);

 private:
  void readStream(Stream stream);
  void onFinished();

  QProcess* process_ = nullptr;
  bool passThrough_ = false;
  bool stopped_ = false;
};
