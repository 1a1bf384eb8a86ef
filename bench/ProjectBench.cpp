// Opening a project of many files against a bare read of its project file:
// both should grow linearly with the number of files.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "base/FileReading.h"
#include "SilentUserInterface.h"
#include "project/ProjectFileFormat.h"
#include "project/cProject.h"

namespace {

SilentUserInterface ui;

// A project folder with `count` files in a few sub-folders, saved once.
struct ProjectOnDisk {
  QTemporaryDir dir;
  QString file;

  explicit ProjectOnDisk(int count) {
    file = dir.filePath(QStringLiteral("big.cvp"));
    cProject project(ui);
    project.setFilename(file);
    for (int i = 0; i < count; ++i) {
      const QString path = dir.filePath(QStringLiteral("src%1/unit%2.prg").arg(i % 16).arg(i));
      QDir().mkpath(QFileInfo(path).path());
      QFile(path).open(QIODevice::WriteOnly);
      project.AddFile(path, false);
    }
    project.Save();
  }
};

const ProjectOnDisk& projectOf(int count) {
  static std::map<int, std::unique_ptr<ProjectOnDisk>> made;
  auto& slot = made[count];
  if (!slot) slot = std::make_unique<ProjectOnDisk>(count);
  return *slot;
}

void BM_LoadProject(benchmark::State& state) {
  const ProjectOnDisk& disk = projectOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    cProject project(ui);
    project.setFilename(disk.file);
    benchmark::DoNotOptimize(project.LoadProject());
  }
  state.SetComplexityN(state.range(0));
}

// The floor: reading the same project file into plain values.
void BM_ParseProjectFile(benchmark::State& state) {
  const ProjectOnDisk& disk = projectOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    QByteArray bytes;
    readWholeFile(disk.file, &bytes);
    benchmark::DoNotOptimize(readProjectFile(bytes));
  }
  state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_LoadProject)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ParseProjectFile)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
