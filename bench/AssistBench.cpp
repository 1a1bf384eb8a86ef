// The editor assistance's work on one typed character with a program of
// 20,000 function names, beside what QScintilla itself does for the same
// character: insert it and colour its line again. Measured in the same run.
//
//   bench_assist            Google Benchmark times (manual timing: only the step itself)
#include <Qsci/qsciscintilla.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <memory>

#include "SilentUserInterface.h"
#include "editor/AssistLanguage.h"
#include "editor/CodeEditor.h"
#include "editor/DocumentHost.h"
#include "editor/EditorAssist.h"
#include "editor/LanguageDefinition.h"
#include "editor/frmDoc.h"
#include "base/AtomicFile.h"
#include "base/Cp1252.h"
#include "inspector/ProgramTree.h"

namespace {

constexpr int kFunctionNames = 20000;

class BenchHost : public DocumentHost {
 public:
  UserInterface& ui() override { return ui_; }
  bool isMainSource(const frmDoc*) const override { return false; }
  bool isShuttingDown() const override { return true; }
  void showEditMenu(const QPoint&) override {}
  void openDroppedFiles(const QList<QUrl>&) override {}
  void OpenHelpPage(QString, QString, const QString&) override {}
  void sourceDocumentClosed(frmDoc*) override {}
  bool HasSymbols(const QString&) override { return true; }
  void ScanFile(const QString&) override {}
  bool IsInDeclarationSection(int) override { return false; }

 private:
  SilentUserInterface ui_;
};

const QString kProgramDir = QStringLiteral(CORVANE_BUILD_PROGRAM_DIR);

// Program functions named from a small vocabulary, as games name them
// (enemy_move_17, player_draw_3, ...): their three-letter pieces are common,
// which is the hard case for the containing search.
AssistWordLists programWords() {
  const char* const nouns[] = {"enemy", "player", "bullet", "shot", "boss", "level", "score", "menu", "star", "map"};
  const char* const verbs[] = {"move", "draw", "update", "init", "kill", "spawn", "fire", "load", "hit", "show"};
  AssistWordLists words;
  const QStringList builtIns = builtinFunctionNames(kProgramDir + "/Help/functions.lan");
  words.functionNames << builtIns;
  words.builtInCount = static_cast<int>(builtIns.size());
  for (int i = 0; words.functionNames.size() <= kFunctionNames; ++i) {
    words.functionNames << QStringLiteral("%1_%2_%3").arg(nouns[i % 10], verbs[(i / 10) % 10]).arg(i / 100);
    words.parameters << QStringLiteral("int x, int y");
  }
  for (int i = 0; i < 500; ++i) words.userWords << QStringLiteral("t_%1_%2").arg(nouns[i % 10]).arg(i);
  return words;
}

struct Fixture {
  Fixture() {
    QByteArray bytes;
    readWholeFile(kProgramDir + "/Help/fdl.lan", &bytes);
    definition = parseLanguageDefinition(cp1252::decode(bytes));
    fenix = fenixEditorLanguage(definition);
    language = std::make_unique<AssistLanguage>(definition.symbols,
                                                FunctionPrototypes::load(kProgramDir + "/Help/functions.lan"));
    words = programWords();
    doc = std::make_unique<frmDoc>(host, &fenix);
    doc->assist().setLanguage(language.get());
    doc->assist().setWordLists(&words);
    doc->resize(1000, 700);
    doc->show();
    QString text;
    for (int i = 0; i < 200; ++i) text += QStringLiteral("    enemy_move_%1(x, y); // line %1\n").arg(i);
    doc->Cs()->loadText(text);
    QCoreApplication::processEvents();
  }

  // The caret at the end of a line typed key by key: inside write( with its
  // tip open, after the start of a name.
  void typeLine(const QString& line) {
    CodeEditor& editor = *doc->Cs();
    editor.setCursorPosition(100, 0);
    editor.insertAt(QStringLiteral("\n"), 100, 0);
    editor.setCursorPosition(100, 0);
    for (const QChar c : line) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(&editor, &press);
    }
    QCoreApplication::processEvents();
    doc->assist().closeCompletionList();
  }

  BenchHost host;
  LanguageDefinition definition;
  EditorLanguage fenix;
  std::unique_ptr<AssistLanguage> language;
  AssistWordLists words;
  std::unique_ptr<frmDoc> doc;
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// The assistance's work for one character: the key handler (completion
// search) and the call-tip update that follows the insertion. The character
// itself is not inserted, so every step sees the same text.
void assistWork(benchmark::State& state, const QString& line, char typed, bool listOpen) {
  Fixture& f = fixture();
  f.typeLine(line);
  if (listOpen) f.doc->assist().openCompletionList();
  CodeEditor& editor = *f.doc->Cs();
  if (!f.doc->assist().isCallTipActive()) state.SkipWithError("no call tip open");
  for (auto _ : state) {
    const auto start = Clock::now();
    emit editor.keyPressed(typed);
    emit editor.callTipContextChanged();
    state.SetIterationTime(seconds(start));
    if (f.doc->assist().isCompletionListActive() != listOpen) state.SkipWithError("the list changed");
  }
  f.doc->assist().closeCompletionList();
}

// QScintilla's own work for the same character: insert it at the caret and
// colour its line again (undone, untimed, after each step).
void scintillaInsert(benchmark::State& state, const QString& line) {
  Fixture& f = fixture();
  f.typeLine(line);
  CodeEditor& editor = *f.doc->Cs();
  const long lineStart = editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 100);
  for (auto _ : state) {
    const auto start = Clock::now();
    editor.SendScintilla(QsciScintillaBase::SCI_ADDTEXT, 1UL, "l");
    editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, lineStart,
                         editor.SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, 100));
    state.SetIterationTime(seconds(start));
    editor.SendScintilla(QsciScintillaBase::SCI_DELETEBACK);
  }
}

// Opening the list: filled with every name once per opening.
void openList(benchmark::State& state) {
  Fixture& f = fixture();
  f.typeLine(QStringLiteral("    x = ene"));
  for (auto _ : state) {
    const auto start = Clock::now();
    f.doc->assist().openCompletionList();
    state.SetIterationTime(seconds(start));
    f.doc->assist().closeCompletionList();
  }
}

const QString kNoMatch = QStringLiteral("    write(0, 10, 20, 4, move_enemy_spaw");  // pieces all common, no name holds it
const QString kMatch = QStringLiteral("    write(0, 10, 20, 4, boss_fir");  // boss_fire_NN exist

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  auto add = [](const char* name, auto&& body) {
    benchmark::RegisterBenchmark(name, body)->UseManualTime()->Unit(benchmark::kMicrosecond);
  };
  add("assist_key/no_name_matches", [](benchmark::State& s) { assistWork(s, kNoMatch, 'n', false); });
  add("assist_key/list_open_names_match", [](benchmark::State& s) { assistWork(s, kMatch, 'e', true); });
  add("scintilla_insert_and_restyle_line", [](benchmark::State& s) { scintillaInsert(s, kNoMatch); });
  add("open_completion_list_20000", [](benchmark::State& s) { openList(s); });
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
