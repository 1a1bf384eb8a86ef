// Feeds arbitrary bytes to the compiler-output reader as what the compiler
// printed. The error line found must be a line of the output, and when it
// names the compiled source the line marked must lie inside that document.
#include <QByteArray>
#include <cstdlib>

#include "SilentUserInterface.h"
#include "toolchain/CompilerDiagnostics.h"
#include "toolchain/OutputText.h"
#include "toolchain/ToolchainHost.h"

namespace {

const QString kSource = QStringLiteral("/corvane-fuzz/game.prg");

void check(bool condition) {
  if (!condition) std::abort();
}

struct Document : SourceDocument {
  int lines = 0;
  int goneTo = -1;
  int highlighted = -1;
  QString fileName() const override { return kSource; }
  bool isDirty() const override { return false; }
  bool saveDocument() override { return true; }
  int lineCount() const override { return lines; }
  void goToLine(int line) override { goneTo = line; }
  void setHighlightedLine(int line) override { highlighted = line; }
};

// The compiled source is open; no other file can be opened.
class Host : public ToolchainHost {
 public:
  SilentUserInterface user;
  Document source;

  UserInterface& ui() override { return user; }
  FenixSettings settings() const override { return {}; }
  OptionalProject project() const override { return std::nullopt; }
  SourceDocument* mainSourceDocument() override { return &source; }
  SourceDocument* activeSourceDocument() override { return &source; }
  QList<SourceDocument*> openSourceDocuments() override { return {&source}; }
  SourceDocument* findOpenDocument(const QString& path) override { return path == kSource ? &source : nullptr; }
  SourceDocument* openSource(const QString&) override { return nullptr; }
  void focusDocument(SourceDocument*) override {}
  void setCompileOutput(const QString&) override {}
  void setCompilerBusy(bool) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  Host host;
  host.source.lines = data[0];  // documents of 0 to 255 lines
  const QString output = decodeOutput(QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1)));

  const std::optional<CompilerErrorLine> error = findCompilerError(output, kSource);
  if (error) {
    check(!error->text.isEmpty() && output.contains(error->text));
    check(error->text.contains(QStringLiteral("error in file"), Qt::CaseInsensitive));
  }
  check(Debuger(host, output, kSource) == error.has_value());
  check(host.user.messages == (error ? 1 : 0));
  if (host.source.goneTo >= 0) {
    check(host.source.goneTo < std::max(host.source.lines, 1));
    check(host.source.highlighted == host.source.goneTo);
  }
  return 0;
}
