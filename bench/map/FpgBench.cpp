// An FPG collection of 1,000 graphics, about 40 MB of gzip, in the FPG
// window: opening it to the first painted window beside the floor, a plain
// gzread of the file's index (each graphic's header read, its pixels read
// and dropped, as any reader must to find the next one), in the same run;
// and scrolling its grid page by page with every thumbnail drawn for the
// first time, each frame timed.
//
//   bench_fpg [benchmark options]
//   bench_fpg --write-collection PATH   writes the collection (for bench/run.py)
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "map/ui/frmFpg.h"

namespace {

constexpr int kGraphics = 1000;
constexpr int kSide = 200;
const QSize kWindow(1280, 800);

void appendInt32(QByteArray& out, std::int32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.append(static_cast<char>((value >> shift) & 0xFF));
}

// 16-bit graphics with smooth colours and three noisy low bits: about half of
// their bytes survive compression, as drawn game graphics do.
bool writeCollection(const QString& path) {
  gzFile file = gzopen(path.toLocal8Bit().constData(), "wb6");
  if (!file) return false;
  QByteArray header("f16\x1A\x0D\x0A\x00\x00", 8);
  gzwrite(file, header.constData(), static_cast<unsigned>(header.size()));
  std::mt19937 noise(5);
  QByteArray graphic;
  for (int code = 1; code <= kGraphics; ++code) {
    graphic.clear();
    appendInt32(graphic, code);
    appendInt32(graphic, 64 + 4 + kSide * kSide * 2);
    graphic += QByteArray("graphic ").append(QByteArray::number(code)).leftJustified(32, '\0', true);
    graphic += QByteArray("g").append(QByteArray::number(code)).append(".map").leftJustified(12, '\0', true);
    appendInt32(graphic, kSide);
    appendInt32(graphic, kSide);
    appendInt32(graphic, 1);
    appendInt32(graphic, (kSide / 2) | (kSide / 2) << 16);
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        graphic.append(static_cast<char>(noise() & 0x07));
        graphic.append(static_cast<char>(((x + y) / 3 + code) & 0xFF));
      }
    gzwrite(file, graphic.constData(), static_cast<unsigned>(graphic.size()));
  }
  return gzclose(file) == Z_OK;
}

const QString& collectionPath() {
  static QTemporaryDir dir;
  static const QString path = [] {
    const QString file = dir.filePath(QStringLiteral("big.fpg"));
    if (!writeCollection(file)) qFatal("cannot write %s", qPrintable(file));
    return file;
  }();
  return path;
}

void BM_OpenToFirstPaint(benchmark::State& state) {
  const QString path = collectionPath();
  for (auto _ : state) {
    auto window = std::make_unique<frmFpg>(nullptr);
    window->resize(kWindow);
    if (!window->open(path)) state.SkipWithError("the collection did not open");
    window->show();
    benchmark::DoNotOptimize(window->grab());
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
}

// The least any reader of the format pays: inflate everything, look at
// every header.
void BM_GzreadIndexFloor(benchmark::State& state) {
  const QByteArray name = collectionPath().toLocal8Bit();
  std::vector<char> scratch(1 << 20);
  for (auto _ : state) {
    gzFile file = gzopen(name.constData(), "rb");
    char header[64];
    gzread(file, header, 8);
    int graphics = 0;
    while (gzread(file, header, sizeof header) == static_cast<int>(sizeof header)) {
      const auto* h = reinterpret_cast<const unsigned char*>(header);
      const auto int32At = [h](int at) { return static_cast<long long>(h[at] | h[at + 1] << 8 | h[at + 2] << 16 | h[at + 3] << 24); };
      long long rest = 4 * (int32At(60) & 0xFFF) + 2 * int32At(52) * int32At(56);
      while (rest > 0) {
        const int got = gzread(file, scratch.data(), static_cast<unsigned>(std::min<long long>(rest, scratch.size())));
        if (got <= 0) break;
        rest -= got;
      }
      ++graphics;
    }
    gzclose(file);
    if (graphics != kGraphics) state.SkipWithError("the floor did not find every graphic");
  }
}

// One pass down the grid, a page a frame, every thumbnail drawn fresh.
void BM_ScrollGridFrames(benchmark::State& state) {
  const QString path = collectionPath();
  double slowest = 0;
  double total = 0;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    frmFpg window(nullptr);
    window.resize(kWindow);
    window.open(path);
    window.show();
    QListView* grid = window.grid();
    QImage canvas(grid->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    grid->viewport()->render(&canvas);
    QScrollBar* bar = grid->verticalScrollBar();
    state.ResumeTiming();
    while (bar->value() < bar->maximum()) {
      QElapsedTimer frame;
      frame.start();
      bar->setValue(bar->value() + bar->pageStep());
      grid->viewport()->render(&canvas);
      const double ms = static_cast<double>(frame.nsecsElapsed()) / 1e6;
      slowest = std::max(slowest, ms);
      total += ms;
      ++frames;
    }
  }
  state.counters["slowest_frame_ms"] = slowest;
  state.counters["mean_frame_ms"] = frames ? total / frames : 0;
  state.counters["frames"] = frames;
}

}  // namespace

BENCHMARK(BM_OpenToFirstPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GzreadIndexFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollGridFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
  if (argc == 3 && QByteArray(argv[1]) == "--write-collection") return writeCollection(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
