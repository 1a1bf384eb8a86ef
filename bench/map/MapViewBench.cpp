// Drawing a window's worth of a 4096 x 4096 map at the zooms a user reaches:
// the cost must follow the window (1280 x 800 here), never the map. Each
// figure is one paint of the view; the whole map's pixel count is printed as
// a counter beside it for scale.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "map/ui/MapRenderer.h"
#include "map/ui/MapZoom.h"

namespace {

constexpr int kSide = 4096;
const QSize kWindow(1280, 800);

const std::vector<std::uint16_t>& bigMap() {
  static const std::vector<std::uint16_t> pixels = [] {
    std::vector<std::uint16_t> p(static_cast<std::size_t>(kSide) * kSide);
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) p[static_cast<std::size_t>(y) * kSide + x] = static_cast<std::uint16_t>((x ^ y) & 0x7FFF);
    return p;
  }();
  return pixels;
}

void paintView(benchmark::State& state, float zoom, bool transparent) {
  const MapPicture map{&bigMap(), kSide, kSide};
  const QSize canvas(mapzoom::zoomed(kSide, zoom), mapzoom::zoomed(kSide, zoom));
  MapBackground background;
  background.transparent = transparent;
  background.tile = QImage(16, 16, QImage::Format_RGB32);
  background.tile.fill(Qt::gray);
  // Scrolled into the middle of the canvas, as after some wheel turns.
  const QRect part(QPoint(canvas.width() / 3, canvas.height() / 3), kWindow);
  for (auto _ : state) benchmark::DoNotOptimize(renderMapPart(map, canvas, part, background));
  state.counters["map_pixels"] = static_cast<double>(kSide) * kSide;
}

void BM_PaintZoom01(benchmark::State& s) { paintView(s, 0.1f, false); }
void BM_PaintZoom1(benchmark::State& s) { paintView(s, 1.0f, false); }
void BM_PaintZoom8(benchmark::State& s) { paintView(s, 8.0f, false); }
void BM_PaintZoom8Transparent(benchmark::State& s) { paintView(s, 8.0f, true); }

}  // namespace

BENCHMARK(BM_PaintZoom01)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintZoom1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintZoom8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintZoom8Transparent)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
