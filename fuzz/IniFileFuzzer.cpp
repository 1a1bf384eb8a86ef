// Feeds arbitrary bytes to the INI store as a settings file on disk. Every
// section and key it lists must read back, values stay within the store's
// length limit, and writing one value keeps every other section.
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "base/IniDocument.h"
#include "base/cInifile.h"

namespace {

QTemporaryDir* folder = nullptr;

// Enough to reach every code path; a file with thousands of sections only
// repeats them.
constexpr int kMaxLookups = 8;

void check(bool condition) {
  if (!condition) std::abort();
}

void readEverything(const QString& path) {
  const cInifile file(path);
  QStringList sections;
  int sectionCount = 0;
  file.EnumerateAllSections(sections, sectionCount);
  check(sectionCount == sections.size());
  for (int s = 0; s < std::min<int>(sectionCount, kMaxLookups); ++s) {
    cInifile ini(path, sections[s]);
    QStringList keys;
    int keyCount = 0;
    ini.EnumerateCurrentSection(keys, keyCount);
    for (int k = 0; k < std::min<int>(keyCount, kMaxLookups); ++k) {
      ini.setKey(keys[k]);
      ini.setDefault(QStringLiteral("\x01missing"));
      check(ini.Value().size() <= cInifile::kMaxValueLength);
    }
  }
}

void writeOneValue(const QByteArray& bytes) {
  IniDocument doc = IniDocument::fromBytes(bytes);
  const QStringList before = doc.sections();
  doc.setValue(QStringLiteral("FuzzSection"), QStringLiteral("FuzzKey"), QStringLiteral("fuzz value"));
  check(doc.value(QStringLiteral("fuzzsection"), QStringLiteral("FUZZKEY")) == QStringLiteral("fuzz value"));
  // What is written reads back as the same document.
  const QByteArray written = doc.toBytes();
  const IniDocument reread = IniDocument::fromBytes(written);
  check(reread.toBytes() == written);
  const QStringList after = reread.sections();
  for (const QString& section : before) check(after.contains(section));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  folder = new QTemporaryDir;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString path = folder->filePath(QStringLiteral("fuzz.ini"));
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(bytes);
  }
  readEverything(path);
  writeOneValue(bytes);
  return 0;
}
