// The editor in big files, side by side with a bare QScintilla: opening,
// typing at the top and at the end, Ctrl+End after an edit near the top, a
// 3 MB line (opening, typing beside it and on it, idling at its end). Each scenario is a set-up, an untimed step that prepares the
// next measurement, and the measured step.
//
//   bench_editor                         Google Benchmark CPU times
//   bench_editor --instructions NAME N   runs NAME's measured step N times with
//                                        callgrind collection on only there
//                                        (run under valgrind --collect-atstart=no)
//   bench_editor --write-sources DIR     copies the 100,000-line program, the 3 MB
//                                        lines (statements; the program on one
//                                        line) and the same bytes in short lines
//                                        into DIR, for opening in whole programs
#include <Qsci/qscilexercpp.h>
#include <Qsci/qsciscintilla.h>
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

#include "BenchSources.h"
#include "support/QuietDocumentHost.h"
#include "editor/ui/CodeEditor.h"
#include "editor/ui/DocumentHost.h"
#include "language/EditorLanguage.h"
#include "editor/ui/frmDoc.h"

namespace {

enum class Kind { Corvane, Bare, BareCpp };

// One open file in a shown editor: Corvane's document window, or a bare
// QsciScintilla without a lexer or with the built-in C++ lexer.
class OpenEditor {
 public:
  OpenEditor(Kind kind, const QString& path) {
    if (kind == Kind::Corvane) {
      static const EditorLanguage fenix = benchsources::shippedFenix();
      doc_ = std::make_unique<frmDoc>(host_, &fenix);
      doc_->loadFile(path);
      editor_ = doc_->Cs();
      widget_ = doc_.get();
    } else {
      bare_ = std::make_unique<QsciScintilla>();
      if (kind == Kind::BareCpp) bare_->setLexer(new QsciLexerCPP(bare_.get()));
      QFile file(path);
      file.open(QIODevice::ReadOnly);
      bare_->setText(QString::fromUtf8(file.readAll()));
      editor_ = bare_.get();
      widget_ = bare_.get();
    }
    widget_->resize(1000, 700);
    widget_->show();
    paint();
  }

  QsciScintilla& editor() { return *editor_; }

  // Focus makes the caret blink, as it does in a window the user works in.
  void focus() {
    widget_->activateWindow();
    editor_->setFocus();
    QCoreApplication::processEvents();
  }

  void paint() {
    QCoreApplication::processEvents();
    editor_->viewport()->repaint();
  }
  void key(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(editor_, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(editor_, &release);
    paint();
  }
  void caretToLine(int line) {
    editor_->setCursorPosition(line, 0);
    editor_->ensureLineVisible(line);
    paint();
  }
  // Runs the event loop (idle styling included) for a while.
  void idle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
  }

 private:
  QuietDocumentHost host_;
  std::unique_ptr<frmDoc> doc_;
  std::unique_ptr<QsciScintilla> bare_;
  QsciScintilla* editor_ = nullptr;
  QWidget* widget_ = nullptr;
};

struct Scenario {
  const char* name;
  std::function<void()> setUp;
  std::function<void()> prepare;  // untimed, before every measured step
  std::function<void()> measured;
  std::function<void()> tearDown;
};

std::unique_ptr<OpenEditor> current;
bool typed = false;

const char* kindName(Kind kind) {
  switch (kind) {
    case Kind::Corvane: return "corvane";
    case Kind::Bare: return "bare";
    case Kind::BareCpp: return "bare_cpp";
  }
  return "";
}

// Typing: one key per step, a letter then a backspace, so the text stays the same.
void typeOneKey() {
  if (typed)
    current->key(Qt::Key_Backspace);
  else
    current->key(Qt::Key_X, QStringLiteral("x"));
  typed = !typed;
}

QList<Scenario> scenarios() {
  QList<Scenario> list;
  auto drop = [] { current.reset(); };
  for (Kind kind : {Kind::Corvane, Kind::Bare, Kind::BareCpp}) {
    const QString big = benchsources::bigProgram();
    auto name = [kind](const char* what) {
      static std::deque<QByteArray> names;  // the benchmark library keeps the pointers
      names.push_back(QByteArray(what) + "/" + kindName(kind));
      return names.back().constData();
    };
    list.append({name("open_100k_lines"), [] {}, drop, [kind, big] { current = std::make_unique<OpenEditor>(kind, big); },
                 drop});
    const QString accented = benchsources::bigAccentedProgram();
    list.append({name("open_100k_lines_cp1252"), [] {}, drop,
                 [kind, accented] { current = std::make_unique<OpenEditor>(kind, accented); }, drop});
    const QString longLine = benchsources::longLine();
    const QString manyLines = benchsources::sameSizeManyLines();
    list.append({name("open_3mb_one_line"), [] {}, drop,
                 [kind, longLine] { current = std::make_unique<OpenEditor>(kind, longLine); }, drop});
    list.append({name("open_3mb_short_lines"), [] {}, drop,
                 [kind, manyLines] { current = std::make_unique<OpenEditor>(kind, manyLines); }, drop});
    auto openAt = [kind, big](int line) {
      return [kind, big, line] {
        current = std::make_unique<OpenEditor>(kind, big);
        current->caretToLine(line < 0 ? current->editor().lines() - 1 : line);
        typed = false;
      };
    };
    list.append({name("key_at_top"), openAt(1), [] {}, typeOneKey, drop});
    list.append({name("key_at_end"), openAt(-1), [] {}, typeOneKey, drop});
    // Ctrl+End after an edit near the top: the edit leaves everything below unstyled.
    auto editAtTop = [] {
      current->key(Qt::Key_Home, {}, Qt::ControlModifier);
      current->key(Qt::Key_X, QStringLiteral("x"));
      current->key(Qt::Key_Backspace);
    };
    list.append({name("ctrl_end_after_edit"), openAt(0), editAtTop,
                 [] { current->key(Qt::Key_End, {}, Qt::ControlModifier); }, drop});
    // The same, until the colouring has settled (idle styling done). The bare
    // editor without a lexer never colours, so it has no such figure.
    if (kind != Kind::Bare)
      list.append({name("ctrl_end_settled"), openAt(0), editAtTop,
                 [] {
                   current->key(Qt::Key_End, {}, Qt::ControlModifier);
                   auto& e = current->editor();
                   while (e.SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED) < e.length())
                     QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                 },
                 drop});
    // Typing on a short line while a 3 MB line is shown below it, and at the
    // end of the 3 MB line itself.
    const QString amid = benchsources::longLineAmidShortLines();
    auto openAmidAt = [kind, amid](int line) {
      return [kind, amid, line] {
        current = std::make_unique<OpenEditor>(kind, amid);
        current->caretToLine(line);
        if (line == 2) current->key(Qt::Key_End);
        typed = false;
      };
    };
    list.append({name("key_beside_3mb_line"), openAmidAt(1), [] {}, typeOneKey, drop});
    list.append({name("key_at_end_of_3mb_line"), openAmidAt(2), [] {}, typeOneKey, drop});
    // A key at the end of the program on one line: one 3 MB comment, which the
    // lexer cuts into short pieces that Scintilla measures again on each layout
    // unless its position cache still holds them.
    const QString programLine = benchsources::programOnOneLine();
    list.append({name("key_at_end_of_3mb_comment"),
                 [kind, programLine] {
                   current = std::make_unique<OpenEditor>(kind, programLine);
                   current->caretToLine(0);
                   current->key(Qt::Key_End);
                   typed = false;
                 },
                 [] {}, typeOneKey, drop});
    list.append({name("idle_500ms_caret_at_end_of_3mb_line"),
                 [kind, longLine] {
                   current = std::make_unique<OpenEditor>(kind, longLine);
                   current->focus();
                   current->key(Qt::Key_End, {}, Qt::ControlModifier);
                 },
                 [] {}, [] { current->idle(500); }, drop});
  }
  return list;
}

int countInstructions(const QList<Scenario>& list, const QString& name, int times) {
  for (const Scenario& scenario : list) {
    if (name != QLatin1String(scenario.name)) continue;
    scenario.setUp();
    for (int i = 0; i < times; ++i) {
      scenario.prepare();
      CALLGRIND_TOGGLE_COLLECT;
      scenario.measured();
      CALLGRIND_TOGGLE_COLLECT;
    }
    scenario.tearDown();
    return 0;
  }
  fprintf(stderr, "no scenario %s\n", qPrintable(name));
  return 1;
}

int writeSources(const QString& folder) {
  const QList<std::pair<QString, QString>> copies = {{benchsources::bigProgram(), QStringLiteral("big100000.prg")},
                                                     {benchsources::longLine(), QStringLiteral("long3mb.prg")},
                                                     {benchsources::sameSizeManyLines(), QStringLiteral("many3mb.prg")},
                                                     {benchsources::programOnOneLine(), QStringLiteral("program1line.prg")},
                                                     {benchsources::programInShortLines(), QStringLiteral("program3mb.prg")}};
  for (const auto& [from, name] : copies)
    if (!QFile::copy(from, folder + u'/' + name)) return 1;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  if (argc == 3 && QByteArray(argv[1]) == "--write-sources") return writeSources(QString::fromLocal8Bit(argv[2]));
  const QList<Scenario> list = scenarios();
  if (argc == 4 && QByteArray(argv[1]) == "--instructions")
    return countInstructions(list, QString::fromLocal8Bit(argv[2]), atoi(argv[3]));
  if (argc == 2 && QByteArray(argv[1]) == "--list") {
    for (const Scenario& scenario : list) printf("%s\n", scenario.name);
    return 0;
  }
  for (const Scenario& scenario : list) {
    benchmark::RegisterBenchmark(scenario.name, [scenario](benchmark::State& state) {
      scenario.setUp();
      for (auto _ : state) {
        state.PauseTiming();
        scenario.prepare();
        state.ResumeTiming();
        scenario.measured();
      }
      scenario.tearDown();
    })->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
