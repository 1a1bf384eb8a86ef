// The editor assistance's work on one typed character with a program of
// 20,000 function names, beside what QScintilla itself does for the same
// character: insert it and colour its line again. Measured in the same run.
//
//   bench_assist            Google Benchmark times (manual timing: only the step itself)
#include <Qsci/qsciscintilla.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <chrono>
#include <memory>

#include "SilentUserInterface.h"
#include "support/QuietDocumentHost.h"
#include "editor/AssistLanguage.h"
#include "editor/CodeEditor.h"
#include "editor/DocumentHost.h"
#include "editor/EditorAssist.h"
#include "editor/LanguageDefinition.h"
#include "editor/WordListIndex.h"
#include "editor/frmDoc.h"
#include "base/FileReading.h"
#include "base/Cp1252.h"
#include "inspector/ProgramTree.h"

namespace {

constexpr int kFunctionNames = 20000;

class BenchHost : public QuietDocumentHost {
 public:
  BenchHost() : QuietDocumentHost(ui_) {}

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

  // A new line 100 holding `line`: "(" typed as a key opens the tip of the
  // call, the rest is put in as text, and the caret stands at its end.
  void typeLine(const QString& line) {
    CodeEditor& editor = *doc->Cs();
    doc->assist().closeCompletionList();
    doc->assist().closeCallTip();
    editor.insertAt(QStringLiteral("\n"), 100, 0);
    const qsizetype open = line.indexOf(u'(');
    editor.insertAt(line.left(open), 100, 0);
    editor.setCursorPosition(100, static_cast<int>(open));
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("("));
    QApplication::sendEvent(&editor, &press);
    editor.insertAt(line.mid(open + 1), 100, static_cast<int>(open + 1));
    editor.setCursorPosition(100, static_cast<int>(line.size()));
    QCoreApplication::processEvents();
  }

  BenchHost host;
  LanguageDefinition definition;
  EditorLanguage fenix;
  std::unique_ptr<AssistLanguage> language;
  AssistWordLists words;
  std::unique_ptr<frmDoc> doc;
};

// Made on first use and dropped before the application ends: its editor
// window must not outlive QApplication.
std::unique_ptr<Fixture>& fixtureHolder() {
  static std::unique_ptr<Fixture> f;
  return f;
}

Fixture& fixture() {
  if (!fixtureHolder()) fixtureHolder() = std::make_unique<Fixture>();
  return *fixtureHolder();
}

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// The assistance's work for one character: the key handler (completion
// search) and the call-tip update that follows the insertion. The character
// itself is not inserted, so every step sees the same text.
void assistWork(benchmark::State& state, const QString& line, char typed, bool listOpen) {
  Fixture& f = fixture();
  f.typeLine(line);
  CodeEditor& editor = *f.doc->Cs();
  if (!f.doc->assist().isCallTipActive()) state.SkipWithError("no call tip open");
  // The editor shows one popup at a time: an open list hides the tip.
  if (listOpen) f.doc->assist().openCompletionList();
  if (f.doc->assist().isCompletionListActive() != listOpen) state.SkipWithError("the list did not open");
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
  f.typeLine(QStringLiteral("    write(ene"));
  for (auto _ : state) {
    const auto start = Clock::now();
    f.doc->assist().openCompletionList();
    state.SetIterationTime(seconds(start));
    f.doc->assist().closeCompletionList();
  }
}

// The first key after a scan refilled the lists builds the index once.
void rebuildIndex(benchmark::State& state) {
  const QStringList names = fixture().words.functionNames;
  for (auto _ : state) {
    QStringList refilled = names;
    refilled.detach();
    WordListIndex index;
    const auto start = Clock::now();
    index.follow(refilled);
    state.SetIterationTime(seconds(start));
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
  add("word_index_rebuild_20000", [](benchmark::State& s) { rebuildIndex(s); });
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fixtureHolder().reset();
  return 0;
}
