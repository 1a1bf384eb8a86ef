#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>

#include "base/FileReading.h"
#include "base/Cp1252.h"
#include "editor/AssistLanguage.h"
#include "editor/CodeEditor.h"
#include "editor/DocumentHost.h"
#include "editor/EditorAssist.h"
#include "editor/LanguageDefinition.h"
#include "editor/frmDoc.h"
#include "inspector/ProgramTree.h"
#include "support/QuietDocumentHost.h"
#include "support/ScriptedUserInterface.h"
#include "support/Screenshot.h"

// Completion and call tips driven through the keyboard, with the shipped
// language files and word lists as the inspector fills them.

namespace {

const QString kProgramDir = QStringLiteral(CORVANE_BUILD_PROGRAM_DIR);

LanguageDefinition shippedDefinition() {
  QByteArray bytes;
  readWholeFile(kProgramDir + "/Help/fdl.lan", &bytes);
  return parseLanguageDefinition(cp1252::decode(bytes));
}

struct Shipped {
  LanguageDefinition definition = shippedDefinition();
  EditorLanguage fenix = fenixEditorLanguage(definition);
  AssistLanguage assist{definition.symbols, FunctionPrototypes::load(kProgramDir + "/Help/functions.lan")};
};

const Shipped& shipped() {
  static const Shipped files;
  return files;
}

// The built-in functions, then a program declaring shooter before shoot, and
// a type.
AssistWordLists programWords() {
  AssistWordLists words;
  const QStringList builtIns = builtinFunctionNames(kProgramDir + "/Help/functions.lan");
  words.functionNames << builtIns << "shooter" << "shoot";
  words.builtInCount = static_cast<int>(builtIns.size());
  words.parameters << "int speed" << "x, y";
  words.userWords << "tEnemy";
  return words;
}

struct QuietHost : QuietDocumentHost {
  QuietHost() : QuietDocumentHost(script) {}
  ScriptedUserInterface script;
};

// A shown source window with the assistance wired as the IDE wires it.
struct AssistedWindow {
  explicit AssistedWindow(const AssistWordLists* words) {
    doc.assist().setLanguage(&shipped().assist);
    doc.assist().setWordLists(words);
    doc.resize(700, 300);
    doc.show();
    QCoreApplication::processEvents();
  }
  CodeEditor& editor() { return *doc.Cs(); }
  EditorAssist& assist() { return doc.assist(); }
  // Typed key by key, so every key goes through the assistance; "\n" is Enter.
  void type(const QString& text) {
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
      if (i > 0) QTest::keyClick(&editor(), Qt::Key_Return);
      QTest::keyClicks(&editor(), lines[i]);
    }
    settle();
  }
  void press(Qt::Key key) {
    QTest::keyClick(&editor(), key);
    settle();
  }
  // The editor paints, and what its notices started runs after the paint.
  static void settle() {
    for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
  }
  QString tipText() const { return doc.assist().isCallTipActive() ? doc.assist().activeTip()->text() : QString(); }
  // The highlighted argument of the open tip, as text.
  QString highlighted() const {
    if (!doc.assist().isCallTipActive()) return {};
    const CallTip& tip = *doc.assist().activeTip();
    const auto [from, to] = tip.argumentSpan();
    return tip.text().mid(from, to - from).trimmed();
  }

  QuietHost host;
  frmDoc doc{host, &shipped().fenix};
};

class EditorAssistTest : public ::testing::Test {
 protected:
  AssistWordLists words = programWords();
  AssistedWindow window{&words};
};

}  // namespace

// The list opens on the fourth letter when some name or type contains the
// word so far, and only when an entry begins with it.
TEST_F(EditorAssistTest, CompletionListOpensOnTheFourthLetterOfAKnownWord) {
  struct Case {
    const char* typed;
    bool listOpen;
  };
  const Case cases[] = {
      {"wri", false},    // three letters are not enough
      {"writ", true},    // write
      {"WRIT", true},    // letter case does not matter
      {"tene", true},    // the type tEnemy
      {"shoo", true},    // a program function
      {"rite", false},   // contained in write, but nothing begins with "rit"
      {"zqzq", false},   // nothing contains it
      {"writ1", false},  // a digit closes the list
      {"writ(", false},  // so does "("
      {"write_", true},  // "_" lies between "Z" and "a": it keeps the list
      {"writeq", false}, // nothing contains "writeq"
  };
  for (const Case& c : cases) {
    window.editor().loadText(QString());
    window.type(c.typed);
    EXPECT_EQ(window.assist().isCompletionListActive(), c.listOpen) << c.typed;
    window.assist().closeCompletionList();
  }
}

TEST_F(EditorAssistTest, ChosenEntryReplacesTheWord) {
  window.type("x = writ");
  ASSERT_TRUE(window.assist().isCompletionListActive());
  ASSERT_NE(window.assist().activeCodeList(), nullptr);
  EXPECT_TRUE(window.assist().activeCodeList()->selectedText().startsWith("wri", Qt::CaseInsensitive));
  window.press(Qt::Key_Return);
  EXPECT_EQ(window.editor().lineText(0), "x = write");
  EXPECT_EQ(window.editor().caretRange(), (SelectionRange{0, 9, 0, 9}));
  EXPECT_FALSE(window.assist().isCompletionListActive());
  EXPECT_EQ(window.assist().activeCodeList(), nullptr);

  // Chosen inside a call: the tip the list hid comes back.
  window.editor().loadText(QString());
  window.type("write(0, shoo");
  EXPECT_FALSE(window.assist().isCallTipActive());  // one popup at a time
  window.press(Qt::Key_Return);
  EXPECT_EQ(window.editor().lineText(0), "write(0, shooter");
  EXPECT_EQ(window.highlighted(), "int x");

  // Escape leaves the text as typed; Backspace below three letters closes the list.
  window.editor().loadText(QString());
  window.type("shoo");
  window.press(Qt::Key_Escape);
  EXPECT_FALSE(window.assist().isCompletionListActive());
  EXPECT_EQ(window.editor().lineText(0), "shoo");
  window.editor().loadText(QString());
  window.type("shoo");
  window.press(Qt::Key_Backspace);
  EXPECT_TRUE(window.assist().isCompletionListActive());
  window.press(Qt::Key_Backspace);
  window.press(Qt::Key_Backspace);
  EXPECT_FALSE(window.assist().isCompletionListActive());
}

// The tip follows the caret through the call: commas of the call itself
// count; those of inner calls, brackets, strings and comments do not.
TEST_F(EditorAssistTest, CallTipHighlightsTheArgumentBeingTyped) {
  struct Case {
    const char* typed;
    const char* tip;  // empty: no tip
    const char* argument;
  };
  const Case cases[] = {
      {"write(", "write(int fuente, int x, int y, int centrado, string texto)", "int fuente"},
      {"write(0,", "write(int fuente, int x, int y, int centrado, string texto)", "int x"},
      {"write(0, 10, 20,", "write(int fuente, int x, int y, int centrado, string texto)", "int centrado"},
      {"write(0, abs(", "abs(float n)", "float n"},
      {"write(0, abs(3)", "", ""},  // the inner call is complete
      {"write(0, abs(3),", "write(int fuente, int x, int y, int centrado, string texto)", "int y"},
      {"write(0, 1, 2, 0, \"a, b", "write(int fuente, int x, int y, int centrado, string texto)", "string texto"},
      {"write(0, \"(\",", "write(int fuente, int x, int y, int centrado, string texto)", "int y"},
      {"write(0, \")\"", "write(int fuente, int x, int y, int centrado, string texto)", "int x"},
      {"write(0, t[1, 2], 3,", "write(int fuente, int x, int y, int centrado, string texto)", "int centrado"},
      {"say(1, 2); write(", "write(int fuente, int x, int y, int centrado, string texto)", "int fuente"},
      {"write(0)", "", ""},       // the call is complete
      {"nothing(", "", ""},       // not a function
      {"\"write(", "", ""},       // inside a string
      {"write (", "", ""},        // the word must stand right before "("
      {"put(", "put(int librería, int gráfico, int x, int y)", "int librería"},  // not map_put
  };
  for (const Case& c : cases) {
    window.editor().loadText(QString());
    window.type(c.typed);
    EXPECT_EQ(window.tipText(), c.tip) << c.typed;
    EXPECT_EQ(window.highlighted(), c.argument) << c.typed;
    window.assist().closeCallTip();
  }
}

TEST_F(EditorAssistTest, AProgramFunctionShowsItsOneDeclaredPrototype) {
  window.type("Shoot(1,");
  EXPECT_EQ(window.assist().tipTexts(), QStringList({"Shoot (x, y)"}));  // not shooter's, listed first
  EXPECT_EQ(window.highlighted(), "y");
  EXPECT_EQ(window.assist().activeTip()->prototypeCount(), 1);
}

TEST_F(EditorAssistTest, UpAndDownStepThroughSeveralPrototypes) {
  window.type("load_fpg(");
  ASSERT_TRUE(window.assist().isCallTipActive());
  EXPECT_EQ(window.assist().tipTexts(), QStringList({"load_fpg(string fichero)", "load_fpg(string, pointer)"}));
  EXPECT_EQ(window.assist().activeTip()->prototypeCount(), 2);
  window.press(Qt::Key_Down);
  EXPECT_EQ(window.tipText(), "load_fpg(string, pointer)");
  window.type("\"a\",");  // reopened by the comma, on the prototype stepped to
  EXPECT_EQ(window.highlighted(), "pointer");
  window.press(Qt::Key_Down);  // wraps around
  EXPECT_EQ(window.tipText(), "load_fpg(string fichero)");
  emit window.editor().SCN_CALLTIPCLICK(1);  // the up arrow
  window.settle();
  EXPECT_EQ(window.tipText(), "load_fpg(string, pointer)");
  EXPECT_EQ(window.editor().caretRange().endLine, 0);  // the keys moved no caret
}

TEST_F(EditorAssistTest, TheTipClosesWhenTheCaretLeavesTheCall) {
  window.type("a = write(");
  ASSERT_TRUE(window.assist().isCallTipActive());
  EXPECT_EQ(window.assist().tipStart(), (SelectionRange{0, 9, 0, 10}));
  window.press(Qt::Key_Left);  // between "e" and "("
  EXPECT_TRUE(window.assist().isCallTipActive());
  window.press(Qt::Key_Left);
  EXPECT_FALSE(window.assist().isCallTipActive());

  window.editor().loadText(QString());
  window.type("write(");
  window.press(Qt::Key_Escape);
  EXPECT_FALSE(window.assist().isCallTipActive());
  window.type("0,");  // the editor closed it; a comma brings it back
  EXPECT_EQ(window.highlighted(), "int x");
  window.press(Qt::Key_Return);  // another line
  EXPECT_FALSE(window.assist().isCallTipActive());

  // Typed faster than the editor paints: the move to the new line is no
  // reason to close the tip opened on it.
  window.editor().loadText(QString());
  window.type("x;\nwrite(");
  EXPECT_TRUE(window.assist().isCallTipActive());
}

TEST_F(EditorAssistTest, NoWordListsYetMeansNoListAndNoTip) {
  const AssistWordLists empty;
  AssistedWindow before(&empty);
  before.type("writ(");
  EXPECT_FALSE(before.assist().isCompletionListActive());
  EXPECT_FALSE(before.assist().isCallTipActive());
  AssistedWindow unset(nullptr);
  unset.type("writ(");
  EXPECT_FALSE(unset.assist().isCallTipActive());
}

TEST_F(EditorAssistTest, TwoDocumentsKeepTheirOwnTips) {
  AssistedWindow other(&words);
  window.type("write(0,");
  other.type("shoot(");
  ASSERT_TRUE(window.assist().isCallTipActive());
  ASSERT_TRUE(other.assist().isCallTipActive());
  EXPECT_EQ(window.highlighted(), "int x");
  EXPECT_EQ(other.tipText(), "shoot (x, y)");
  other.assist().closeCallTip();
  EXPECT_TRUE(window.assist().isCallTipActive());
  EXPECT_EQ(window.assist().tipTexts().size(), 1);
  EXPECT_EQ(window.assist().tipTexts().front().left(6), "write(");
}

// The inspector refills the lists in place after a scan: the next key sees
// the new names.
TEST_F(EditorAssistTest, RefilledWordListsAreSeenAtTheNextKey) {
  window.type("shoot(");
  ASSERT_TRUE(window.assist().isCallTipActive());
  window.assist().closeCallTip();
  window.editor().loadText(QString());
  words.functionNames.last() = "blast";
  words.parameters.last() = "int power";
  window.type("blast(");
  EXPECT_EQ(window.tipText(), "blast (int power)");
  window.assist().closeCallTip();
  window.editor().loadText(QString());
  window.type("shoot(");
  EXPECT_FALSE(window.assist().isCallTipActive());
}

// For a look at the list and the tip in the editor's colours. The popups are
// windows of their own: the picture is taken from the screen, so run this
// on a display (QT_QPA_PLATFORM=xcb under Xvfb).
TEST_F(EditorAssistTest, ListAndTipScreenshots) {
  if (qEnvironmentVariableIsEmpty("CORVANE_SCREENSHOT_DIR")) GTEST_SKIP() << "only taken on request";
  auto shoot = [this](const QString& name) {
    QCoreApplication::processEvents();
    QTest::qWait(200);
    const QPoint at = window.doc.mapToGlobal(QPoint(0, 0));
    keepScreenshot(window.doc.screen()->grabWindow(0, at.x(), at.y(), window.doc.width(), window.doc.height()).toImage(),
                   name);
  };
  window.type("PROCESS main()\nBEGIN\n    load_fpg(\"a.fpg\");\n    write(0, 10, \"a, b");
  shoot("assist-tip.png");
  window.type("\", shoo");
  shoot("assist-list.png");
  window.press(Qt::Key_Escape);
  window.type(");\n    load_fpg(");
  window.press(Qt::Key_Down);
  shoot("assist-prototypes.png");
}
