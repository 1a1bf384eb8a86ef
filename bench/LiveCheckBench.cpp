// Errors as you type, what they cost, with the real compiler:
//  - a key press in the 100,000-line file with the background check running
//    after every pause (its time limit raised, so that a compile is under way
//    when the keys come), beside the same keys with the check off; the two
//    take turns in one run, wall-clock time of the key's whole handling;
//  - the window's own work per check (copying the unsaved text);
//  - from the last key to the error mark on screen, beside 400 ms plus the
//    compiler's own time for the same program (run directly, same run), for
//    a small program and for the 100,000-line one.
//
//   bench_live_check [--rounds N]      prints one row per figure
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "BenchSources.h"
#include "support/SilentUserInterface.h"
#include "editor/ui/CodeEditor.h"
#include "language/EditorLanguage.h"
#include "editor/TextDocument.h"
#include "editor/ui/frmDoc.h"
#include "support/QuietDocumentHost.h"
#include "toolchain/CommandLines.h"
#include "toolchain/FenixEnvironment.h"
#include "toolchain/FenixPrograms.h"
#include "toolchain/LiveCheck.h"
#include "toolchain/LiveCheckHost.h"

namespace {

class BenchHost : public QuietDocumentHost {
 public:
  BenchHost() : QuietDocumentHost(ui_) {}

 private:
  SilentUserInterface ui_;
};

// The IDE around one document, as IdeLiveCheck answers: the document is the
// program, its unsaved text goes into the check.
class OneDocumentCheckHost : public LiveCheckHost {
 public:
  explicit OneDocumentCheckHost(frmDoc& doc) : doc_(doc) {}
  RunSettings settings() const override { return {QString(), true, false, false}; }
  OptionalProject project() const override { return std::nullopt; }
  QString mainSourceFile() const override { return {}; }
  QString activeSourceFile() const override { return doc_.filename(); }
  QHash<QString, UnsavedText> unsavedSources() override {
    QElapsedTimer clock;
    clock.start();
    QHash<QString, UnsavedText> unsaved;
    if (doc_.IsDirty())
      unsaved.insert(doc_.filename(), [utf8 = doc_.Cs()->utf8Text(), format = doc_.document().format()] {
        return encodeSource(QString::fromUtf8(utf8), format);
      });
    snapshotMs.push_back(clock.nsecsElapsed() / 1e6);
    return unsaved;
  }
  bool alreadyTrusts(const TrustRequest&) const override { return true; }
  bool toolchainBusy() const override { return false; }

  std::vector<double> snapshotMs;

 private:
  frmDoc& doc_;
};

// One shown document window with the check wired as the IDE wires it: edits
// restart it after the editor's notice, a verdict marks the editor.
class CheckedDocument {
 public:
  explicit CheckedDocument(const QString& path) {
    doc_.loadFile(path);
    doc_.setFilename(path);
    doc_.resize(1000, 700);
    doc_.show();
    QObject::connect(&doc_, &frmDoc::textEdited, &check_, &LiveCheck::documentEdited);
    QObject::connect(&check_, &LiveCheck::checked, &doc_, [this](const LiveCheckResult& result) {
      CodeEditor& editor = *doc_.Cs();
      if (result.finding.kind == CheckFinding::Kind::Error) {
        const int line = qBound(0, result.finding.line - 1, editor.lineCount() - 1);
        const auto [from, to] = errorSpan(editor.lineText(line), result.finding.token);
        editor.setErrorMark(line, from, to, result.finding.message);
      } else {
        editor.clearErrorMark();
      }
      editor.viewport()->repaint();
      lastVerdict = result.finding.kind;
      ++verdicts;
    });
    settle(300);
  }

  CodeEditor& editor() { return *doc_.Cs(); }
  LiveCheck& check() { return check_; }
  OneDocumentCheckHost& host() { return host_; }

  // One key's whole handling: the event, the work posted by the editor's
  // notices, the repaint.
  double key(int key, const QString& text = {}) {
    QElapsedTimer clock;
    clock.start();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(doc_.Cs(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(doc_.Cs(), &release);
    QCoreApplication::sendPostedEvents();
    doc_.Cs()->viewport()->repaint();
    return clock.nsecsElapsed() / 1e6;
  }
  static void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
  }
  // Waits in the event loop, as the IDE does (a loop that polls would take
  // the processor from the compiler), for a verdict after the first `before`.
  bool waitForVerdictAfter(int before, int ms) {
    if (verdicts > before) return true;
    QEventLoop loop;
    QObject::connect(&check_, &LiveCheck::checked, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return verdicts > before;
  }

  int verdicts = 0;
  CheckFinding::Kind lastVerdict = CheckFinding::Kind::NotChecked;

 private:
  BenchHost documentHost_;
  frmDoc doc_{documentHost_, [] {
                static const EditorLanguage fenix = benchsources::shippedFenix();
                return &fenix;
              }()};
  OneDocumentCheckHost host_{doc_};
  LiveCheck check_{host_};
};

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double percentile90(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() * 9 / 10];
}

void row(const char* name, double value, double floor, const char* unit) {
  std::printf("  %-44s %10.2f %-3s floor %10.2f %-3s ratio %5.2f\n", name, value, unit, floor, unit,
              floor > 0 ? value / floor : 0.0);
  std::fflush(stdout);
}

// The compiler's own wall time for a program, run as a check runs it.
double compilerMs(const QString& source) {
  QTemporaryDir dir;
  const QString copy = dir.filePath(QStringLiteral("program.prg"));
  QFile::copy(source, copy);
  RunSettings settings{QString(), true, false, false};
  const FenixCommand command = compilerCommand(settings, std::nullopt, copy);
  QProcess process;
  process.setProcessEnvironment(compilerEnvironment());
  process.setWorkingDirectory(dir.path());
  process.setProcessChannelMode(QProcess::MergedChannels);
  QElapsedTimer clock;
  clock.start();
  process.start(command.program, command.arguments);
  process.waitForFinished(120000);
  return clock.nsecsElapsed() / 1e6;
}

// Keys typed right after pauses long enough for a check to be under way.
void keyCost(int rounds) {
  CheckedDocument big(benchsources::bigCompilableProgram());
  big.check().setTimeLimit(120000);
  big.editor().setCursorPosition(big.editor().lines() / 2, 0);
  std::vector<double> on, off, firstOn, firstOff;
  for (int round = 0; round < rounds; ++round) {
    for (bool checking : {false, true}) {
      big.check().setEnabled(checking);
      CheckedDocument::settle(LiveCheck::kPauseMs + 500);
      std::vector<double>& samples = checking ? on : off;
      for (int i = 0; i < 3; ++i) {
        samples.push_back(big.key(Qt::Key_X, QStringLiteral("x")));
        // The first key after the pause is the one that stops the check under way.
        if (i == 0) (checking ? firstOn : firstOff).push_back(samples.back());
        samples.push_back(big.key(Qt::Key_Backspace));
      }
    }
  }
  big.check().setEnabled(false);
  std::printf("Key press in the 100,000-line file, checks after every pause vs none (wall ms, %zu keys each)\n",
              on.size());
  row("key, median: checks on vs off", median(on), median(off), "ms");
  row("key, 90th percentile: checks on vs off", percentile90(on), percentile90(off), "ms");
  row("first key after a pause: checks on vs off", median(firstOn), median(firstOff), "ms");
  row("window's work per check (copy of the text)", median(big.host().snapshotMs), median(off), "ms");
}

// From the last key of an error to the mark painted, beside 400 ms plus the
// compiler's own time for the erroneous program.
void lastKeyToMark(const char* name, const QString& source, int line, int rounds, int timeLimitMs) {
  CheckedDocument doc(source);
  doc.check().setTimeLimit(timeLimitMs);
  std::vector<double> latency, compiler;
  for (int round = 0; round < rounds; ++round) {
    doc.editor().setCursorPosition(line, 0);
    const int before = doc.verdicts;
    doc.key(Qt::Key_Q, QStringLiteral("q"));
    QElapsedTimer clock;
    clock.start();
    if (!doc.waitForVerdictAfter(before, timeLimitMs + 5000) || doc.lastVerdict != CheckFinding::Kind::Error) {
      std::printf("  %s: no error mark (verdict %d)\n", name, int(doc.lastVerdict));
      return;
    }
    latency.push_back(clock.nsecsElapsed() / 1e6);
    // The compiler on the same erroneous text, saved aside.
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("error.prg"));
    QFile file(copy);
    file.open(QIODevice::WriteOnly);
    file.write(doc.editor().text().toUtf8());
    file.close();
    compiler.push_back(compilerMs(copy));
    // Mended: the next verdict clears the mark.
    const int mended = doc.verdicts;
    doc.key(Qt::Key_Backspace);
    doc.waitForVerdictAfter(mended, timeLimitMs + 5000);
  }
  std::printf("Last key to the mark on screen, %s (wall ms, median of %d)\n", name, rounds);
  row("last key to mark vs 400 ms + the compiler's own", median(latency), LiveCheck::kPauseMs + median(compiler), "ms");
  row("the compiler's own time", median(compiler), median(compiler), "ms");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int rounds = 10;
  for (int i = 1; i + 1 < argc; ++i)
    if (QByteArray(argv[i]) == "--rounds") rounds = QByteArray(argv[i + 1]).toInt();
  if (findFenixProgram(FenixTool::Compiler, QString()).isEmpty()) {
    std::printf("skipped: no Fenix compiler on PATH\n");
    return 0;
  }
  QTemporaryDir work;
  const QString small = work.filePath(QStringLiteral("small.prg"));
  QFile file(small);
  file.open(QIODevice::WriteOnly);
  file.write("PROGRAM small;\nGLOBAL\n  int score;\nEND\nPROCESS ship(x, y)\nBEGIN\n  LOOP\n    x = x + 1;\n"
             "    FRAME;\n  END\nEND\nBEGIN\n  ship(10, 20);\n  score = 1;\nEND\n");
  file.close();
  keyCost(rounds);
  lastKeyToMark("a 15-line program", small, 13, rounds, LiveCheck::kTimeLimitMs);
  lastKeyToMark("the 100,000-line program (time limit raised)", benchsources::bigCompilableProgram(), 99998,
                qMax(2, rounds / 4), 120000);
  return 0;
}
