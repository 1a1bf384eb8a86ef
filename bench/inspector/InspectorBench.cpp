// The inspector's scan of a 100,000-line, 200-file program into an empty
// store, beside its floor (reading the same files and splitting them into
// lines), and the tree rebuild that follows every scan.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "SyntheticProgram.h"
#include "base/Cp1252.h"
#include "editor/LanguageDefinition.h"
#include "editor/SourceText.h"
#include "editor/TextLines.h"
#include "inspector/ProgramTree.h"
#include "inspector/ScannerHost.h"
#include "inspector/SourceScanner.h"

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

void BM_ReadAndSplitFloor(benchmark::State& state) {
  const Fixture& f = fixture();
  for (auto _ : state) {
    qsizetype lines = 0;
    for (const QString& file : f.program.files) {
      const auto source = readSourceFile(file);
      lines += textlines::fileLines(source->text).size();
    }
    benchmark::DoNotOptimize(lines);
  }
  state.counters["lines"] = f.program.lines;
}
BENCHMARK(BM_ReadAndSplitFloor)->Unit(benchmark::kMillisecond);

void BM_ScanIntoEmptyStore(benchmark::State& state) {
  const Fixture& f = fixture();
  int symbols = 0;
  for (auto _ : state) {
    auto store = std::make_unique<SymbolStore>();
    ScannerHost host;
    SourceScanner(*store, f.language, host).ScanFile(f.program.mainSource);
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
    benchmark::DoNotOptimize(EditorWordLists::build({}, records));
    nodes = static_cast<int>(tree.nodes().size());
  }
  state.counters["nodes"] = nodes;
}
BENCHMARK(BM_RebuildTree)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
