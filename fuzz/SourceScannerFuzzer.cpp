// Feeds arbitrary bytes to the program inspector as a main source on disk,
// in a folder whose other files include each other and the main source
// back; includes reach no file outside that folder. The scan must end, its records must belong to files of that folder,
// the tree must build, a scan read in slices must end as one read in one go,
// and what the symbol cache can hold must come back from it unchanged.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "inspector/ProgramTree.h"
#include "inspector/ScannerHost.h"
#include "inspector/SourceScanner.h"
#include "inspector/SymbolCache.h"
#include "language/DeclarationSection.h"
#include "language/LanguageDefinition.h"

namespace {

QTemporaryDir* folder = nullptr;
LanguageDefinition* language = nullptr;

// Includes stay inside the fuzzing folder.
class FolderHost : public ScannerHost {
 public:
  bool isSourceFile(const QString& path) const override {
    return path.startsWith(folder->path() + '/') && ScannerHost::isSourceFile(path);
  }
};

// The main source is open and marked for a rescan, as while the user types.
class EditingHost : public FolderHost {
 public:
  QString mainPath;
  QString text;
  std::optional<QString> textOf(const QString& path) const override {
    return path == mainPath ? std::optional<QString>(text) : std::nullopt;
  }
  std::optional<bool> mustRefresh(const QString& path) const override {
    return path == mainPath ? std::optional<bool>(true) : std::nullopt;
  }
};

void write(const QString& relative, const QByteArray& bytes) {
  QFile file(folder->filePath(relative));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  file.write(bytes);
}

void checkStore(const SymbolStore& store, const QString& main) {
  for (const staticNode* record : store.records())
    if (!record->filename.startsWith(folder->path() + '/')) std::abort();
  const QList<const staticNode*> records = programRecords(store, main);
  InspectorTree::build(records);
  programWordLists({}, records);

  SymbolStore reread;
  if (!symbolcache::readBytes(symbolcache::toBytes(store), reread) || reread.count() > store.count()) std::abort();
  if (reread.count() == store.count())
    for (int i = 0; i < store.count(); ++i)
      if (!(reread.at(i) == store.at(i))) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  folder = new QTemporaryDir;
  QDir().mkpath(folder->filePath(QStringLiteral("sub")));
  write(QStringLiteral("a.inc"), "include \"sub/b.inc\";\ntype shared\nend\ninclude \"main.prg\";\n");
  write(QStringLiteral("sub/b.inc"), "include \"a.inc\"; global shared s; end\nprocess from_b(x)\n");
  QStringList symbols;
  for (const char* symbol : {"+", "-", "*", "/", "=", "<", ">", "!", "&", "|", ";", ",", ".", "(", ")", "[", "]",
                             "\"", "'", "<=", ">=", "==", "!=", "&&", "||", ".."})
    symbols << QString::fromLatin1(symbol);
  language = new LanguageDefinition{{}, {}, {}, {"int", "string", "float", "byte"}, symbols};
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  write(QStringLiteral("main.prg"), bytes);
  const QString main = folder->filePath(QStringLiteral("main.prg"));

  SymbolStore store;
  FolderHost onDisk;
  SourceScanner(store, *language, onDisk).ScanFile(main);
  checkStore(store, main);

  // Read a few lines at a time, as the IDE reads between events, the scan
  // ends with the same store.
  SymbolStore sliced;
  SourceScanner slicing(sliced, *language, onDisk);
  const int linesPerSlice = size > 0 ? 1 + data[0] % 8 : 1;
  if (slicing.beginScan(main))
    while (!slicing.continueScan(linesPerSlice)) {
    }
  if (sliced.count() != store.count()) std::abort();
  for (int i = 0; i < store.count(); ++i)
    if (!(sliced.at(i) == store.at(i))) std::abort();

  // Again over the same store, with the source open in an editor.
  EditingHost editing;
  editing.mainPath = main;
  editing.text = QString::fromUtf8(bytes);
  SourceScanner scanner(store, *language, editing);
  scanner.ScanFile(main);
  checkStore(store, main);
  const QStringList lines = editing.text.split(u'\n');
  const auto lineAt = [&](int i) { return lines.at(i); };
  IsInDeclarationSection(scanner.tokenizer(), static_cast<int>(lines.size()) - 1, lineAt,
                         [&](int i) { return lines.at(i).startsWith(u'*'); });
  return 0;
}
