/*
 * Checks that cMap::LoadMap gives the same pixels however a map's bytes are stored. Each test map
 * is written plain to a temporary path and loaded as the reference. It is then rewritten in
 * several gzip forms built by the MapFiles helpers and loaded again into a fresh cMap. Forms with
 * a spoiled CRC or length, two members, trailing garbage or no trailer must all still load. Only a
 * stream cut inside its deflate data must fail, and it must fail as truncated.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "map/ColourTables.h"
#include "map/MapFiles.h"
#include "map/cMap.h"

namespace {

// A 16-bit map big enough that zlib reads it in many pieces, with content
// that does not compress away.
QByteArray noisyMap() {
  MapFile file;
  file.signature = "m16";
  file.width = 301;
  file.height = 257;
  QRandomGenerator random(12);
  // 301 x 257 gives 77357 values, or 154714 bytes of pixels; the fixed seed makes every run build
  // the same map.
  std::vector<std::uint16_t> values(301 * 257);
  for (auto& value : values) value = static_cast<std::uint16_t>(random.bounded(65536));
  file.pixels = pixels16(values);
  return file.bytes();
}

// Every way the same map can be stored must load the same pixels.
TEST(MapContainer, EveryStorageFormLoadsTheSamePixels) {
  const ColourTables tables;
  QTemporaryDir dir;
  // The second map is a single pixel, so every form is also tried on a very short member.
  for (const QByteArray& data : {noisyMap(), [] {
         MapFile tiny;
         tiny.signature = "m16";
         tiny.width = 1;
         tiny.height = 1;
         tiny.pixels = pixels16({0xF800});
         return tiny.bytes();
       }()}) {
    const QString path = dir.filePath(QStringLiteral("same.map"));
    // Every load reuses one path and truncates it first, and each cMap is built fresh, so nothing
    // from an earlier form carries over.
    auto load = [&](const QByteArray& stored) {
      QFile file(path);
      EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(stored);
      file.close();
      cMap map(tables);
      map.LoadMap(path);
      return map;
    };
    const cMap reference = load(data);
    ASSERT_TRUE(reference.IsLoaded()) << reference.loadError().toStdString();
    const QByteArray member = gzipped(data);
    const int half = data.size() / 2;
    const std::vector<std::pair<const char*, QByteArray>> forms{
        {"gzip", member},
        {"wrong CRC", withBadCrc(member)},
        {"wrong length", withBadLength(member)},
        {"wrong CRC in the first of two members", withBadCrc(gzipped(data.left(half))) + gzipped(data.mid(half))},
        {"two members", gzipped(data.left(half)) + gzipped(data.mid(half))},
        {"garbage after the member", member + "trailing garbage"},
        {"wrong CRC and garbage", withBadCrc(member) + "garbage"},
        {"trailer missing", member.left(member.size() - 8)},
    };
    for (const auto& [what, stored] : forms) {
      SCOPED_TRACE(what);
      const cMap map = load(stored);
      ASSERT_TRUE(map.IsLoaded()) << map.loadError().toStdString();
      EXPECT_EQ(map.pixels(), reference.pixels());
    }
    // Cut inside the compressed pixels.
    const cMap cut = load(member.left(member.size() - 12));
    EXPECT_FALSE(cut.IsLoaded());
    EXPECT_EQ(cut.loadError(), "fichero truncado");
  }
}

}  // namespace
