#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QThreadPool>
#include <QTimer>
#include <optional>

#include "toolchain/CheckFinding.h"
#include "toolchain/LiveCheckHost.h"
#include "toolchain/ShadowProgram.h"
#include "toolchain/ToolchainSettings.h"

class ExecuteCapture;

// The outcome of one background check.
struct LiveCheckResult {
  QString program;     // the main source checked
  QStringList files;   // the program's files as the check copied them, the main source first
  CheckFinding finding;
};

// Errors as you type: the real compiler checks the program of the active
// document (its project's main source, else the document itself) in the
// background, about kPauseMs after typing stops, on saving and on switching
// documents.
//
// A check copies the program, unsaved texts included, into a private folder
// (ShadowProgram, checkfolder) and runs the compiler there as a compile runs
// it. The user's folders are only read. The copying, reading the verdict and
// removing the folder happen on a worker thread; the compiler runs without
// blocking the window. One compiler at a time: a newer check (and any edit)
// stops the one under way, and none runs while a real compile or a game runs.
// A compile that takes longer than kTimeLimitMs is ended and that program is
// not checked again until it is saved.
class LiveCheck : public QObject {
  Q_OBJECT
 public:
  static constexpr int kPauseMs = 400;
  static constexpr int kTimeLimitMs = 2000;

  explicit LiveCheck(LiveCheckHost& host, QObject* parent = nullptr);
  ~LiveCheck() override;

  // Off: the check under way stops and no other starts.
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }

  // Typing: a check starts once typing pauses; the one under way stops.
  void documentEdited();
  // A check as soon as the current event is done; saving also ends a back-off.
  void documentSaved();
  void documentSwitched();
  // A real compile or a game started or ended: the check under way stops; a
  // check missed meanwhile runs when both are over.
  void toolchainBusyChanged();

  // A check is under way: its folder exists or its compiler runs.
  bool isRunning() const { return phase_ != Phase::Idle; }
  void setTimeLimit(int ms) { timeLimitMs_ = ms; }

 signals:
  void checked(const LiveCheckResult& result);
  // No checks for now (turned off, no compiler found): what earlier checks
  // found may no longer hold.
  void inactive();

 private:
  enum class Phase { Idle, Preparing, Compiling, Finishing };
  struct Check {
    QString program;
    QHash<QString, LiveCheckHost::UnsavedText> unsaved;
    RunSettings settings;
    OptionalProject project;
    quint64 editSerial = 0;
  };

  void startCheck();
  QString programToCheck() const;
  bool trustsProjectOf(const Check& check) const;
  void run(Check check);
  void onPrepared(const std::variant<ShadowProgram, QString>& built);
  void onCompilerFinished(const QString& output);
  // Removes the folder on the worker thread, after `read` (when given) has
  // read the verdict from it there.
  void finishOnWorker(std::function<std::optional<LiveCheckResult>()> read);
  void onFinished(const std::optional<LiveCheckResult>& result);
  void cancelRunning();
  void becomeInactive();
  static LiveCheckResult notChecked(const QString& program, const QString& note);

  LiveCheckHost& host_;
  bool enabled_ = true;
  bool active_ = false;  // checks have run since the last inactive()
  int timeLimitMs_ = kTimeLimitMs;
  QTimer pause_;
  QTimer limit_;
  ExecuteCapture* capture_;
  QThreadPool worker_;

  Phase phase_ = Phase::Idle;
  std::optional<Check> current_;
  std::optional<Check> next_;  // asked for while one was under way
  QString folder_;             // the current check's private folder
  ShadowProgram shadow_;
  bool cancelled_ = false;
  bool timedOut_ = false;

  quint64 editSerial_ = 0;
  bool saveAsked_ = false;
  bool missed_ = false;  // a check was skipped while the toolchain was busy
  QSet<QString> backedOff_;
  QHash<QString, QStringList> filesOf_;  // program -> its files, from its last check
};
