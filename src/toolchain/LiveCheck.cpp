/*
 * Drives the background check. Timers decide when startCheck runs. run() builds a private copy of
 * the program on the single-thread pool, and the compiler then runs through ExecuteCapture under a
 * time limit. finishOnWorker reads the verdict and removes the folder on the pool, and onFinished
 * reports back on the window's thread. phase_ and current_ hold the one check under way and next_
 * at most one waiting, while cancelled_ and editSerial_ keep stale verdicts from being emitted.
 * filesOf_ remembers each program's files, so an active document outside them is checked on its
 * own.
 */
#include "toolchain/LiveCheck.h"

#include <QFileInfo>
#include <utility>

#include "base/Paths.h"
#include "toolchain/CheckCommand.h"
#include "toolchain/CheckFolder.h"
#include "toolchain/CompileDriver.h"
#include "toolchain/CompilerDiagnostics.h"
#include "toolchain/ExecuteCapture.h"
#include "toolchain/FenixPrograms.h"

LiveCheck::LiveCheck(LiveCheckHost& host, QObject* parent)
    : QObject(parent), host_(host), capture_(new ExecuteCapture(this)) {
  // A single thread runs the stale-folder sweep, shadow building and folder removal one after
  // another, never at once.
  worker_.setMaxThreadCount(1);
  // The check starts kPauseMs after the last key, not up to 5 % earlier or later.
  pause_.setTimerType(Qt::PreciseTimer);
  pause_.setSingleShot(true);
  connect(&pause_, &QTimer::timeout, this, &LiveCheck::startCheck);
  limit_.setSingleShot(true);
  connect(&limit_, &QTimer::timeout, this, [this] {
    timedOut_ = true;
    capture_->stop();
  });
  capture_->setBackground(true);
  // An error line after a flood of output still gives the verdict.
  capture_->setKeptLines(isDiagnosticLine);
  connect(capture_, &ExecuteCapture::finished, this, [this](const QString& output, bool) { onCompilerFinished(output); });
  // Folders left behind by an earlier run that ended abruptly.
  worker_.start([] { checkfolder::removeStale(); });
}

LiveCheck::~LiveCheck() {
  // Waits for queued worker tasks, since each of them captures this.
  worker_.waitForDone();
  // Ends the compiler and waits for it before its folder goes.
  delete capture_;
  if (!folder_.isEmpty()) checkfolder::remove(folder_);
}

void LiveCheck::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled) {
    documentSwitched();
    return;
  }
  pause_.stop();
  next_.reset();
  cancelRunning();
  becomeInactive();
}

void LiveCheck::documentEdited() {
  ++editSerial_;
  // Its verdict would be about a text that is gone.
  cancelRunning();
  next_.reset();
  // Once a save has asked for a check, the zero-delay timer is already pending, and typing does
  // not push it back.
  if (enabled_ && !saveAsked_) pause_.start(kPauseMs);
}

void LiveCheck::documentSaved() {
  saveAsked_ = true;
  pause_.start(0);
}

void LiveCheck::documentSwitched() {
  if (!saveAsked_) pause_.start(0);
}

void LiveCheck::toolchainBusyChanged() {
  if (host_.toolchainBusy()) {
    // A check that was pending, waiting or running is remembered, so it runs once the toolchain is
    // free again.
    if (pause_.isActive() || isRunning() || next_) missed_ = true;
    pause_.stop();
    next_.reset();
    cancelRunning();
  } else if (std::exchange(missed_, false)) {
    pause_.start(0);
  }
}

// The active document's program: the main source, unless the last check of
// the main source showed that the document is not one of its files.
QString LiveCheck::programToCheck() const {
  const QString active = host_.activeSourceFile();
  const QString main = host_.mainSourceFile();
  if (main.isEmpty()) return active;
  if (active.isEmpty() || paths::samePath(active, main)) return main;
  const auto known = filesOf_.constFind(main);
  // A main source that has never been checked is assumed to include the active document.
  if (known == filesOf_.cend()) return main;
  for (const QString& file : *known)
    if (paths::samePath(file, active)) return main;
  return active;
}

void LiveCheck::startCheck() {
  // The save flag is consumed on every timeout, even one that then checks nothing.
  const bool saved = std::exchange(saveAsked_, false);
  if (!enabled_) return;
  if (host_.toolchainBusy()) {
    missed_ = true;
    return;
  }
  const QString program = programToCheck();
  if (program.isEmpty()) return;
  // Saving lifts a time-out back-off for that program only.
  if (saved) backedOff_.remove(program);
  if (backedOff_.contains(program)) return;
  Check check{program, {}, host_.settings(), host_.project(), editSerial_};
  // A compile would ask first; the check runs nothing the user has not allowed.
  if (!trustsProjectOf(check)) {
    if (isRunning()) {
      next_.reset();
      cancelRunning();
    }
    emit checked(notChecked(program, QStringLiteral("%1 is not checked until its project's settings are trusted: "
                                                    "compile it once to answer")
                                         .arg(paths::fileName(program))));
    return;
  }
  if (fenixProgram(FenixTool::Compiler, check.settings, check.project).isEmpty()) {
    if (active_) becomeInactive();
    return;
  }
  active_ = true;
  check.unsaved = host_.unsavedSources();
  // Only the newest request waits: it replaces any earlier next_ and starts from onFinished once
  // the running check has cleaned up.
  if (isRunning()) {
    next_ = std::move(check);
    cancelRunning();
    return;
  }
  run(std::move(check));
}

bool LiveCheck::trustsProjectOf(const Check& check) const {
  if (!check.project) return true;
  for (const TrustRequest& request : trustRequests(*check.project, check.program))
    if (!host_.alreadyTrusts(request)) return false;
  return true;
}

void LiveCheck::run(Check check) {
  QString reason;
  const QString folder = checkfolder::make(&reason);
  if (folder.isEmpty()) {
    const QString program = check.program;
    emit checked(notChecked(program, QStringLiteral("%1 was not checked: no private folder for the check (%2)")
                                         .arg(paths::fileName(program), reason)));
    return;
  }
  folder_ = folder;
  current_ = std::move(check);
  phase_ = Phase::Preparing;
  cancelled_ = false;
  timedOut_ = false;
  // The unsaved texts are encoded here on the worker, not on the window's thread; the built
  // program comes back by a queued call.
  worker_.start([this, program = current_->program, unsaved = current_->unsaved, folder] {
    ShadowRequest request{program, {}};
    for (auto text = unsaved.cbegin(); text != unsaved.cend(); ++text) request.unsaved.insert(text.key(), text.value()());
    const std::variant<ShadowProgram, QString> built = buildShadowProgram(request, folder);
    QMetaObject::invokeMethod(this, [this, built] { onPrepared(built); }, Qt::QueuedConnection);
  });
}

void LiveCheck::onPrepared(const std::variant<ShadowProgram, QString>& built) {
  // A cancel during preparation still needs the folder removed, so it goes through finishOnWorker
  // without a reader.
  if (cancelled_) {
    finishOnWorker(nullptr);
    return;
  }
  if (const QString* reason = std::get_if<QString>(&built)) {
    const QString program = current_->program;
    const LiveCheckResult result = notChecked(program, paths::fileName(program) + u' ' + *reason);
    finishOnWorker([result] { return result; });
    return;
  }
  shadow_ = std::get<ShadowProgram>(built);
  const FenixCommand command = checkCommand(current_->settings, current_->project, shadow_.mainSource,
                                            paths::folderOf(paths::normalize(current_->program)));
  phase_ = Phase::Compiling;
  capture_->start(command.program, command.arguments, shadow_.folder());
  limit_.start(timeLimitMs_);
}

void LiveCheck::onCompilerFinished(const QString& output) {
  limit_.stop();
  // Ignores a finish that arrives when no compile of this check is under way.
  if (phase_ != Phase::Compiling) return;
  if (cancelled_) {
    finishOnWorker(nullptr);
    return;
  }
  LiveCheckResult result{current_->program, shadow_.files, {}};
  if (timedOut_) {
    backedOff_.insert(result.program);
    result.finding.note = QStringLiteral("%1 took longer than %2 s to check: it is checked again when saved")
                              .arg(paths::fileName(result.program))
                              .arg(timeLimitMs_ / 1000.0);
    finishOnWorker([result] { return result; });
    return;
  }
  finishOnWorker([result, output, shadow = shadow_]() mutable {
    // Whether the compiled file exists is checked on the worker, before the folder is removed.
    const bool compiled = QFileInfo(compiledFileOf(shadow.mainSource, shadow.folder())).isFile();
    result.finding = readCheckOutput(output, shadow, compiled);
    return std::optional<LiveCheckResult>(result);
  });
}

void LiveCheck::finishOnWorker(std::function<std::optional<LiveCheckResult>()> read) {
  phase_ = Phase::Finishing;
  worker_.start([this, read = std::move(read), folder = folder_] {
    std::optional<LiveCheckResult> result = read ? read() : std::nullopt;
    checkfolder::remove(folder);
    QMetaObject::invokeMethod(this, [this, result] { onFinished(result); }, Qt::QueuedConnection);
  });
}

void LiveCheck::onFinished(const std::optional<LiveCheckResult>& result) {
  folder_.clear();
  phase_ = Phase::Idle;
  const Check done = *std::exchange(current_, std::nullopt);
  // A result is emitted only if the check was not cancelled, no edit came since it started, and
  // checks are still enabled.
  const bool wanted = result && !cancelled_ && done.editSerial == editSerial_ && enabled_;
  cancelled_ = false;
  if (wanted) {
    if (!result->files.isEmpty()) filesOf_.insert(result->program, result->files);
    emit checked(*result);
  }
  if (next_) {
    run(*std::exchange(next_, std::nullopt));
  } else if (wanted && !paths::samePath(result->program, programToCheck()) && !pause_.isActive()) {
    // The active document turned out to be no file of that program.
    pause_.start(0);
  }
}

void LiveCheck::cancelRunning() {
  if (!isRunning()) return;
  cancelled_ = true;
  // While preparing, the cancel is noticed by onPrepared; while compiling, the compiler is stopped
  // so onCompilerFinished comes sooner.
  if (phase_ == Phase::Compiling) capture_->stop();
}

void LiveCheck::becomeInactive() {
  active_ = false;
  emit inactive();
}

LiveCheckResult LiveCheck::notChecked(const QString& program, const QString& note) {
  LiveCheckResult result;
  result.program = program;
  result.finding.note = note;
  return result;
}
