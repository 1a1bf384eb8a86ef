// Searching the 100,000-line, 200-file synthetic program as the Search panel
// does, beside its floor: ripgrep on one thread (`rg -j1 -n`, Debian's
// `ripgrep`) on the same files, both as whole processes; the engine in this
// process; the time to the first result row reaching the interface thread;
// and the locator ranking 20,000 symbol names for one key.
//   bench_search [benchmark options]   (corvane-cli is looked for beside the bench folder, in ../bin)
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "../inspector/SyntheticProgram.h"
#include "search/BackgroundSearch.h"
#include "search/NameFilter.h"

namespace {

struct Fixture {
  QTemporaryDir dir;
  SyntheticProgram program = writeSyntheticProgram(dir.path());
};

const Fixture& fixture() {
  static const Fixture instance;
  return instance;
}

// 0: a name found nowhere; 1: a regular expression; 2: a word on many lines.
const char* patternFor(int kind) { return kind == 1 ? "calc_1[0-9]_\\d+" : kind == 2 ? "say" : "calc_12_3"; }

// `searching_ms`: the search's own time as ripgrep's --stats tells it,
// without the process's start, beside the engine's in-process figure.
void runProcess(benchmark::State& state, const QString& program, const QStringList& args) {
  qint64 bytes = 0;
  double searching = 0;
  for (auto _ : state) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(-1);
    const QByteArray out = process.readAllStandardOutput();
    bytes = out.size();
    const QRegularExpressionMatch stats =
        QRegularExpression(QStringLiteral("([0-9.]+) seconds spent searching")).match(QString::fromLatin1(out));
    if (stats.hasMatch()) searching += stats.captured(1).toDouble() * 1000;
    if (process.exitCode() > 1) state.SkipWithError("the program failed");
  }
  state.counters["output_bytes"] = double(bytes);
  if (searching > 0) state.counters["searching_ms"] = searching / double(state.iterations());
}

void BM_RipgrepFloor(benchmark::State& state) {
  const QString rg = QStandardPaths::findExecutable(QStringLiteral("rg"));
  if (rg.isEmpty()) {
    state.SkipWithError("rg not installed (Debian: ripgrep)");
    return;
  }
  QStringList args{QStringLiteral("-j1"), QStringLiteral("-n"), QStringLiteral("-i"), QStringLiteral("--stats")};
  if (state.range(0) != 1) args << QStringLiteral("-F");
  runProcess(state, rg, args << QString::fromLatin1(patternFor(state.range(0))) << fixture().dir.path());
}
BENCHMARK(BM_RipgrepFloor)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CliGrep(benchmark::State& state) {
  const QString cli = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/corvane-cli");
  if (!QFileInfo::exists(cli)) {
    state.SkipWithError("corvane-cli not built in this build folder");
    return;
  }
  QStringList args{QStringLiteral("grep"), QString::fromLatin1(patternFor(state.range(0))), fixture().dir.path()};
  if (state.range(0) == 1) args << QStringLiteral("--regex");
  runProcess(state, cli, args);
}
BENCHMARK(BM_CliGrep)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

SearchScope programScope() {
  SearchScope scope;
  scope.files = fixture().program.files;
  return scope;
}

void BM_EngineInProcess(benchmark::State& state) {
  const SearchScope scope = programScope();
  const TextMatcher matcher = *TextMatcher::compile({QString::fromLatin1(patternFor(state.range(0))), state.range(0) == 1});
  const std::atomic_bool stop{false};
  int matches = 0;
  for (auto _ : state)
    matches = runSearch(scope, matcher, {}, stop, [](FileSearchResult&&) {}).matches;
  state.counters["matches"] = matches;
}
BENCHMARK(BM_EngineInProcess)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

// From starting the search to its first file's results handled on this
// (the interface's) thread.
void BM_FirstResultRow(benchmark::State& state) {
  const TextMatcher matcher = *TextMatcher::compile({QStringLiteral("calc_")});
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    BackgroundSearch search(programScope(), matcher);
    QEventLoop loop;
    QObject::connect(&search, &BackgroundSearch::fileDone, &loop, [&loop] { loop.quit(); });
    search.start();
    loop.exec();
    state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    search.stop();
  }
}
BENCHMARK(BM_FirstResultRow)->Unit(benchmark::kMillisecond)->UseManualTime();

// 20,000 names shaped as a game's: processes, functions, variables.
const QList<QString>& symbolNames() {
  static const QList<QString> names = [] {
    const char* words[] = {"enemy", "spawn", "player", "score", "bullet", "boss", "level", "sound", "move", "fire"};
    QList<QString> list;
    for (int i = 0; i < 20000; ++i)
      list << QStringLiteral("%1_%2_%3").arg(QLatin1String(words[i % 10]), QLatin1String(words[(i / 10) % 10])).arg(i);
    return list;
  }();
  return names;
}

void BM_LocatorKey(benchmark::State& state) {
  const QString typed[] = {QStringLiteral("e"), QStringLiteral("ensp"), QStringLiteral("score_boss_19"),
                           QStringLiteral("zzz")};
  const QString& key = typed[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(rankNames(symbolNames(), key, 50));
  state.SetLabel(key.toStdString());
}
BENCHMARK(BM_LocatorKey)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
