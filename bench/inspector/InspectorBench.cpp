// The inspector's scan of a 100,000-line, 200-file program into an empty
// store, beside its floor (reading the same files and splitting them into
// lines), and the tree rebuild that follows every scan.
//   bench_inspector [benchmark options]
//   bench_inspector --instructions scan|floor N   runs the step N times with
//                                                 callgrind collection on only there
//   bench_inspector --dump FILE [MAIN]            writes every record scanned from the
//                                                 synthetic program (folder as "@") or
//                                                 from MAIN, to compare scanner changes
//                                                 against
//   bench_inspector --write-program DIR           writes the synthetic program into DIR
//                                                 and prints its files, the main source first
//   bench_inspector --read-and-split FILE...      the floor as a whole process: reads and
//                                                 splits the files, prints the line count
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "SyntheticProgram.h"
#include "base/Cp1252.h"
#include "language/LanguageDefinition.h"
#include "language/SourceText.h"
#include "language/TextLines.h"
#include "inspector/ProgramTree.h"
#include "inspector/ScannerHost.h"
#include "inspector/SourceScanner.h"
#include "inspector/SymbolCache.h"

namespace {

struct Fixture {
  QTemporaryDir dir;
  SyntheticProgram program = writeSyntheticProgram(dir.path());
  LanguageDefinition language = [] {
    QFile file(QStringLiteral(CORVANE_SOURCE_DIR "/resources/Help/fdl.lan"));
    file.open(QIODevice::ReadOnly);
    return parseLanguageDefinition(cp1252::decode(file.readAll()));
  }();
};

const Fixture& fixture() {
  static const Fixture instance;
  return instance;
}

qsizetype readAndSplit(const QStringList& files) {
  qsizetype lines = 0;
  for (const QString& file : files) {
    const auto source = readSourceFile(file);
    lines += textlines::fileLines(source->text).size();
  }
  return lines;
}

qsizetype readAndSplit(const Fixture& f) { return readAndSplit(f.program.files); }

void scanInto(SymbolStore& store, const Fixture& f) {
  ScannerHost host;
  SourceScanner(store, f.language, host).ScanFile(f.program.mainSource);
}

void BM_ReadAndSplitFloor(benchmark::State& state) {
  const Fixture& f = fixture();
  for (auto _ : state) benchmark::DoNotOptimize(readAndSplit(f));
  state.counters["lines"] = f.program.lines;
}
BENCHMARK(BM_ReadAndSplitFloor)->Unit(benchmark::kMillisecond);

void BM_ScanIntoEmptyStore(benchmark::State& state) {
  const Fixture& f = fixture();
  int symbols = 0;
  for (auto _ : state) {
    auto store = std::make_unique<SymbolStore>();
    scanInto(*store, f);
    symbols = store->count();
    // Emptying the store is no part of the scan.
    state.PauseTiming();
    store.reset();
    state.ResumeTiming();
  }
  state.counters["symbols"] = symbols;
  state.counters["lines"] = f.program.lines;
}
BENCHMARK(BM_ScanIntoEmptyStore)->Unit(benchmark::kMillisecond);

void BM_RebuildTree(benchmark::State& state) {
  const Fixture& f = fixture();
  SymbolStore store;
  ScannerHost host;
  const QString root = SourceScanner(store, f.language, host).ScanFile(f.program.mainSource);
  int nodes = 0;
  for (auto _ : state) {
    const QList<const staticNode*> records = programRecords(store, root);
    const InspectorTree tree = InspectorTree::build(records);
    benchmark::DoNotOptimize(programWordLists({}, records));
    nodes = static_cast<int>(tree.nodes().size());
  }
  state.counters["nodes"] = nodes;
}
BENCHMARK(BM_RebuildTree)->Unit(benchmark::kMillisecond);

int countInstructions(const QByteArray& step, int times) {
  const Fixture& f = fixture();
  if (step != "scan" && step != "floor") {
    fprintf(stderr, "no step %s (scan, floor)\n", step.constData());
    return 1;
  }
  for (int i = 0; i < times; ++i) {
    SymbolStore store;
    CALLGRIND_TOGGLE_COLLECT;
    if (step == "scan") scanInto(store, f);
    else benchmark::DoNotOptimize(readAndSplit(f));
    CALLGRIND_TOGGLE_COLLECT;
  }
  return 0;
}

int dumpStore(const QString& path, const QString& mainSource) {
  const Fixture& f = fixture();
  SymbolStore store;
  ScannerHost host;
  SourceScanner(store, f.language, host).ScanFile(mainSource.isEmpty() ? f.program.mainSource : mainSource);
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly)) return 1;
  // Every field of every record, one per line (the cache file would leave
  // out records it cannot hold).
  QStringList lines;
  for (const staticNode* record : store.records()) lines << symbolcache::recordLines(*record);
  out.write(lines.join(u'\n').toUtf8().replace(f.dir.path().toUtf8() + '/', "@"));
  return 0;
}

int writeProgram(const QString& folder) {
  for (const QString& file : writeSyntheticProgram(folder).files) printf("%s\n", qPrintable(file));
  return 0;
}

int readAndSplitProcess(int argc, char** argv) {
  QStringList files;
  for (int i = 2; i < argc; ++i) files << QString::fromLocal8Bit(argv[i]);
  printf("%lld lines\n", static_cast<long long>(readAndSplit(files)));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && QByteArray(argv[1]) == "--write-program") return writeProgram(QString::fromLocal8Bit(argv[2]));
  if (argc >= 3 && QByteArray(argv[1]) == "--read-and-split") return readAndSplitProcess(argc, argv);
  if (argc == 4 && QByteArray(argv[1]) == "--instructions") return countInstructions(argv[2], atoi(argv[3]));
  if ((argc == 3 || argc == 4) && QByteArray(argv[1]) == "--dump")
    return dumpStore(QString::fromLocal8Bit(argv[2]), argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
