// Feeds arbitrary folders to the program inspector: the input is split at
// each byte 0x1E into a main source and up to kMaxIncludes files f1.inc,
// f2.inc, ..., so the fuzzer writes the include graph itself (chains,
// cycles, every file including every other). Each scan must end, read each
// file at most once, keep its records inside the folder, and the tree must
// build over whatever it found.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <cstdlib>

#include "editor/LanguageDefinition.h"
#include "inspector/ProgramTree.h"
#include "inspector/ScannerHost.h"
#include "inspector/SourceScanner.h"

namespace {

constexpr int kMaxIncludes = 24;

QTemporaryDir* folder = nullptr;
LanguageDefinition* language = nullptr;

// Includes stay inside the fuzzing folder; every read is counted.
class CountingHost : public ScannerHost {
 public:
  bool isSourceFile(const QString& path) const override {
    return path.startsWith(folder->path() + '/') && ScannerHost::isSourceFile(path);
  }
  void fileScanned(const QString& path) override {
    if (++reads[path] > 1) std::abort();
  }
  QMap<QString, int> reads;
};

void write(const QString& relative, const QByteArray& bytes) {
  QFile file(folder->filePath(relative));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  file.write(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  folder = new QTemporaryDir;
  QStringList symbols;
  for (const char* symbol : {"+", "-", "*", "/", "=", "<", ">", ";", ",", ".", "(", ")", "[", "]", "\"", "'"})
    symbols << QString::fromLatin1(symbol);
  language = new LanguageDefinition{{}, {}, {}, {"int", "string", "float", "byte"}, symbols};
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QList<QByteArray> pieces = bytes.split('\x1e');
  write(QStringLiteral("main.prg"), pieces.value(0));
  for (int i = 1; i <= kMaxIncludes; ++i) {
    const QString name = QStringLiteral("f%1.inc").arg(i);
    if (i < pieces.size())
      write(name, pieces.at(i));
    else
      QFile::remove(folder->filePath(name));
  }
  const QString main = folder->filePath(QStringLiteral("main.prg"));
  SymbolStore store;
  CountingHost host;
  SourceScanner scanner(store, *language, host);
  for (int pass = 0; pass < 2; ++pass) {  // from nothing, then over what the first scan stored
    host.reads.clear();
    scanner.ScanFile(main);
    for (const staticNode* record : store.records())
      if (!record->filename.startsWith(folder->path() + '/')) std::abort();
    InspectorTree::build(programRecords(store, main));
  }
  return 0;
}
