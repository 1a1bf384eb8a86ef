// LoadMap of large gzip maps beside the floor: a plain gzread of the same
// file into one buffer, in the same run.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

#include "map/ColourTables.h"
#include "map/cMap.h"

namespace {

constexpr int kSide = 2048;

void appendInt16(QByteArray& out, int value) {
  out.append(static_cast<char>(value & 0xFF));
  out.append(static_cast<char>((value >> 8) & 0xFF));
}

QByteArray header(const char* signature, bool paletted) {
  QByteArray out(signature, 3);
  out.append("\x1A\x0D\x0A\x00\x00", 5);
  appendInt16(out, kSide);
  appendInt16(out, kSide);
  out.append(QByteArray(4, '\0'));   // code
  out.append(QByteArray(32, '\0'));  // name
  if (paletted) {
    for (int i = 0; i < 256; ++i) out.append(QByteArray(3, static_cast<char>(i / 4)));
    out.append(QByteArray(576, '\0'));
  }
  appendInt16(out, 0);  // no control points
  return out;
}

// Smooth gradients with a little noise: compresses like a photo, not like a
// flat fill.
int photoLike(int x, int y, std::mt19937& noise) {
  const double wave = std::sin(x / 97.0) * std::cos(y / 53.0);
  return static_cast<int>(127 + 100 * wave) + static_cast<int>(noise() % 9) - 4;
}

QByteArray map16() {
  QByteArray out = header("m16", false);
  std::mt19937 noise(7);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const int v = std::clamp(photoLike(x, y, noise), 0, 255);
      // The high 5 bits take v, the middle 6 bits take its inverse and the low 5 bits ramp across
      // the row. For example, v = 200 and x = 1024 give 25 << 11 | 13 << 5 | 15.
      const int pixel = ((v >> 3) << 11) | (((255 - v) >> 2) << 5) | ((x * 31 / kSide) & 31);
      appendInt16(out, pixel);
    }
  return out;
}

QByteArray map8() {
  QByteArray out = header("map", true);
  std::mt19937 noise(11);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) out.append(static_cast<char>(std::clamp(photoLike(x, y, noise), 0, 255)));
  return out;
}

QString writeGzip(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
  const QString path = dir.filePath(QString::fromLatin1(name));
  gzFile file = gzopen(path.toLocal8Bit().constData(), "wb6");
  gzwrite(file, bytes.constData(), static_cast<unsigned>(bytes.size()));
  gzclose(file);
  return path;
}

// Members initialise in declaration order, so the temporary folder exists before either map is
// generated and compressed into it.
struct Files {
  QTemporaryDir dir;
  QString sixteen = writeGzip(dir, "photo16.map", map16());
  QString eight = writeGzip(dir, "photo8.map", map8());
};

// The maps are built on the first call from a benchmark body, before its timed loop, and are
// shared by every benchmark after that.
const Files& files() {
  static const Files made;
  return made;
}

void loadMap(benchmark::State& state, const QString& path) {
  // The tables are built once outside the loop. Each iteration constructs a fresh cMap, so no load
  // starts from a previous one's state.
  const ColourTables tables;
  for (auto _ : state) {
    cMap map(tables);
    map.LoadMap(path);
    if (!map.IsLoaded()) state.SkipWithError("the map did not load");
    benchmark::DoNotOptimize(map.pixels().data());
  }
}

void gzreadFloor(benchmark::State& state, const QString& path, qsizetype bytes) {
  // The buffer holds the whole uncompressed map with one byte to spare, so a single gzread call
  // can take the entire file.
  QByteArray buffer(bytes + 1, '\0');
  for (auto _ : state) {
    gzFile file = gzopen(path.toLocal8Bit().constData(), "rb");
    const int read = gzread(file, buffer.data(), static_cast<unsigned>(buffer.size()));
    gzclose(file);
    benchmark::DoNotOptimize(read);
  }
}

void BM_LoadMap16(benchmark::State& state) { loadMap(state, files().sixteen); }
// map16() regenerates the whole map only to learn its uncompressed size. This runs before
// gzreadFloor's timed loop.
void BM_Gzread16_Floor(benchmark::State& state) { gzreadFloor(state, files().sixteen, map16().size()); }
void BM_LoadMap8(benchmark::State& state) { loadMap(state, files().eight); }
void BM_Gzread8_Floor(benchmark::State& state) { gzreadFloor(state, files().eight, map8().size()); }

}  // namespace

BENCHMARK(BM_LoadMap16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gzread16_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMap8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gzread8_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
