// Feeds arbitrary bytes to the symbol cache reader. A refused cache must
// leave the store exactly as it was; an accepted one must write back to
// bytes that read again to the same records.
#include <cstdlib>

#include "inspector/SymbolCache.h"
#include "inspector/SymbolStore.h"

namespace {

const staticNode kBefore{.filename = "/g/main.prg", .Name = "hero", .Key = "process|hero|/g/main.prg",
                         .varType = "process", .parameters = "x"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SymbolStore store;
  store.add(kBefore);
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  if (!symbolcache::readBytes(bytes, store)) {
    if (store.count() != 1 || !(store.at(0) == kBefore)) std::abort();
    return 0;
  }
  SymbolStore again;
  if (!symbolcache::readBytes(symbolcache::toBytes(store), again) || again.count() != store.count()) std::abort();
  for (int i = 0; i < store.count(); ++i)
    if (!(again.at(i) == store.at(i))) std::abort();
  return 0;
}
