// Feeds arbitrary bytes to the compiler-output reader as what the compiler
// printed. The error line found must be a line of the output, and when it
// names the compiled source the line marked must lie inside that document.
#include <QByteArray>
#include <cstdlib>

#include "toolchain/CompilerDiagnostics.h"
#include "toolchain/FakeHost.h"
#include "toolchain/OutputText.h"

namespace {

const QString kSource = QStringLiteral("/corvane-fuzz/game.prg");

void check(bool condition) {
  if (!condition) std::abort();
}

// The compiled source is open; files that are not open cannot be opened, so
// no path in the output makes the fuzzer read a file.
class Host : public FakeHost {
 public:
  SourceDocument* OpenSource(const QString& path) override { return FindOpenDocument(path); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  Host host;
  FakeDocument* source = host.addDocument(kSource, data[0]);  // 0 to 255 lines
  const QString output = decodeOutput(QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1)));

  const std::optional<CompilerErrorLine> error = findCompilerError(output, kSource);
  if (error) {
    check(!error->text.isEmpty() && output.contains(error->text));
    check(error->text.contains(QStringLiteral("error in file"), Qt::CaseInsensitive));
  }
  check(Debuger(host, output, kSource) == error.has_value());
  check(host.script.messages().size() == (error ? 1 : 0));
  if (source->goneTo >= 0) {
    check(source->goneTo < std::max(source->lines, 1));
    check(source->highlighted == source->goneTo);
  }
  return 0;
}
