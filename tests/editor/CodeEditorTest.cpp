/*
 * Tests CodeEditor, the QScintilla-based source view, mostly through a fixture that loads kProgram
 * into a shown 640 by 360 editor coloured by the shipped Fenix language. Lines and columns are
 * zero-based, and a column counts UTF-16 code units as QString does. The tests drive commands
 * through ExecuteCmd and keys, and check selection, bookmarks, find and replace, token kinds,
 * markers for the highlighted line and the error mark, signal order and painting. Standalone tests
 * cover CallTip, a byte-exact open and save through TextDocument, and an edit log compared with a
 * bare QsciScintilla.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <tuple>
#include <functional>

#include "base/AtomicFile.h"
#include "base/FileReading.h"
#include "base/Cp1252.h"
#include "editor/CallContext.h"
#include "editor/CallTip.h"
#include "editor/ui/CodeEditor.h"
#include "editor/ui/DocumentHost.h"
#include "editor/ui/FindReplaceDialog.h"
#include "editor/ui/GoToLineDialog.h"
#include "language/LanguageDefinition.h"
#include "language/SourceSamples.h"
#include "editor/TextDocument.h"
#include "editor/ui/frmDoc.h"
#include "support/QuietDocumentHost.h"
#include "support/Screenshot.h"

namespace {

// The trailing newline gives the editor nine lines, the last one empty. The text holds a hex
// number, doubled quotes inside a string, "end" in a comment and "ender" as an identifier, which
// the colouring and whole-word tests rely on.
const char* const kProgram =
    "PROGRAM demo;\n"          // 0
    "GLOBAL\n"                 // 1
    "    int score = 0FFh;\n"  // 2
    "BEGIN\n"                  // 3
    "    // say \"end\"\n"     // 4
    "    say(\"it's \"\"ok\"\"\");\n"  // 5
    "    ender = score;\n"     // 6
    "END\n";                   // 7

// host is declared before doc, so it is already built when doc takes it in its initialiser.
struct SourceWindow {
  QuietDocumentHost host;
  frmDoc doc{host, nullptr};
};

// Reads Help/fdl.lan from the build's program folder as Windows-1252 text and turns the parsed
// definition into the editor's language.
EditorLanguage shippedFenix() {
  QByteArray bytes;
  readWholeFile(QStringLiteral(CORVANE_BUILD_PROGRAM_DIR "/Help/fdl.lan"), &bytes);
  return fenixEditorLanguage(parseLanguageDefinition(cp1252::decode(bytes)));
}

class CodeEditorTest : public ::testing::Test {
 protected:
  // The editor is shown and pending events are processed before each test, so keys, painting and
  // tooltips act on a visible widget.
  void SetUp() override {
    editor.setLanguage(shippedFenix());
    editor.resize(640, 360);
    editor.show();
    editor.loadText(kProgram);
    QCoreApplication::processEvents();
  }

  int caretLine() const {
    int line = 0;
    int index = 0;
    editor.getCursorPosition(&line, &index);
    return line;
  }

  // A selection that starts and ends at the same place leaves only the caret there.
  void caretAt(int line, int column) { editor.setSelectionRange({line, column, line, column}); }

  CodeEditor editor;
};

}  // namespace

TEST_F(CodeEditorTest, TextAndSelection) {
  EXPECT_EQ(editor.lineCount(), 9);
  EXPECT_EQ(editor.lineText(2), "    int score = 0FFh;");
  EXPECT_EQ(editor.lineText(9), "");
  EXPECT_FALSE(editor.isModified());
  caretAt(2, 10);
  EXPECT_EQ(editor.currentWord(), "score");
  EXPECT_EQ(editor.currentWordLength(), 5);

  // Columns count characters, also after non-ASCII letters.
  editor.loadText(QString::fromUtf8("niño = año;\n"));
  // The range is given backwards and reported start first. Removing "ño " at columns 2 to 5 of
  // "niño = año;" and inserting "xx" leaves "nixx= año;".
  editor.setSelectionRange({0, 5, 0, 2});
  EXPECT_EQ(editor.selectedText(), QString::fromUtf8("ño "));
  EXPECT_EQ(editor.selectionRange(), (SelectionRange{0, 2, 0, 5}));
  editor.replaceSelection("xx");
  EXPECT_EQ(editor.lineText(0), QString::fromUtf8("nixx= año;"));
  EXPECT_TRUE(editor.isModified());
  // A character beyond the basic plane counts two, as in QString; a column
  // past the end stops at the line's end.
  editor.loadText(QString::fromUtf8("a\U0001F600b\nx"));
  editor.setSelectionRange({0, 3, 0, 99});
  EXPECT_EQ(editor.selectedText(), "b");
  EXPECT_EQ(editor.selectionRange(), (SelectionRange{0, 3, 0, 4}));
  editor.setSelectionRange({1, 5, 1, 5});
  EXPECT_EQ(editor.selectionRange(), (SelectionRange{1, 1, 1, 1}));
}

TEST_F(CodeEditorTest, SelectAllAndGoToIndentation) {
  EXPECT_TRUE(editor.ExecuteCmd(CodeEditor::SelectAll));
  EXPECT_EQ(editor.selectedText(), QString(kProgram));
  caretAt(2, 0);
  EXPECT_TRUE(editor.ExecuteCmd(CodeEditor::GoToIndentation));
  EXPECT_EQ(editor.selectionRange(), (SelectionRange{2, 4, 2, 4}));
  EXPECT_FALSE(editor.ExecuteCmd(999));
}

TEST_F(CodeEditorTest, GoToLineMovesOrAsks) {
  editor.ExecuteCmd(CodeEditor::GoToLine, 6);
  EXPECT_EQ(editor.selectionRange(), (SelectionRange{6, 0, 6, 0}));
  editor.ExecuteCmd(CodeEditor::GoToLine, 500);  // past the end: the last line
  EXPECT_EQ(caretLine(), 8);

  editor.ExecuteCmd(CodeEditor::GoToLine, -1);
  GoToLineDialog* dialog = editor.goToLineDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(caretLine(), 8);  // nothing moves before the answer
  dialog->setLineNumber(4);
  dialog->accept();
  EXPECT_EQ(caretLine(), 3);

  editor.ExecuteCmd(CodeEditor::GoToLine);
  dialog->setLineNumber(1);
  dialog->reject();
  EXPECT_EQ(caretLine(), 3);
}

// Lines come back sorted whatever order they were toggled in, and toggling a marked line unmarks
// it. After clearing, BookmarkNext has nowhere to go and the caret stays.
TEST_F(CodeEditorTest, BookmarksToggleStepAndClear) {
  for (int line : {5, 1, 3}) {
    editor.ExecuteCmd(CodeEditor::GoToLine, line);
    editor.ExecuteCmd(CodeEditor::BookmarkToggle);
  }
  EXPECT_EQ(editor.bookmarkedLines(), (QList<int>{1, 3, 5}));
  editor.ExecuteCmd(CodeEditor::GoToLine, 3);
  editor.ExecuteCmd(CodeEditor::BookmarkToggle);
  EXPECT_EQ(editor.bookmarkedLines(), (QList<int>{1, 5}));

  editor.ExecuteCmd(CodeEditor::GoToLine, 0);
  QList<int> visited;
  for (int i = 0; i < 3; ++i) {
    editor.ExecuteCmd(CodeEditor::BookmarkNext);
    visited << caretLine();
  }
  EXPECT_EQ(visited, (QList<int>{1, 5, 1}));  // wraps at the end
  editor.ExecuteCmd(CodeEditor::BookmarkPrevious);
  EXPECT_EQ(caretLine(), 5);  // wraps at the start
  editor.ExecuteCmd(CodeEditor::BookmarkPrevious);
  EXPECT_EQ(caretLine(), 1);

  editor.ExecuteCmd(CodeEditor::BookmarkClearAll);
  EXPECT_TRUE(editor.bookmarkedLines().isEmpty());
  editor.ExecuteCmd(CodeEditor::BookmarkNext);
  EXPECT_EQ(caretLine(), 1);
}

// As the results show, the options hold the text, then case matching, then whole words. From the
// top, "end" at columns 12 to 15 of the comment line is found first.
TEST_F(CodeEditorTest, FindNextHonoursCaseAndWholeWordAndWraps) {
  caretAt(0, 0);
  editor.setLastSearch({"end", false, true});
  QList<SelectionRange> found;
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(editor.ExecuteCmd(CodeEditor::FindNext));
    found << editor.selectionRange();
  }
  // "end" in the comment, END, then around again; never inside "ender".
  EXPECT_EQ(found, (QList<SelectionRange>{{4, 12, 4, 15}, {7, 0, 7, 3}, {4, 12, 4, 15}}));

  // With case matching on, the lower-case "end" and "ender" are passed over, so F3 from the
  // comment lands on END.
  editor.setLastSearch({"END", true, false});
  QTest::keyClick(&editor, Qt::Key_F3);
  EXPECT_EQ(editor.selectionRange(), (SelectionRange{7, 0, 7, 3}));

  // A failed search returns false and leaves the selection as it was.
  editor.setLastSearch({"missing", false, false});
  EXPECT_FALSE(editor.findNext());
  EXPECT_EQ(editor.selectionRange(), (SelectionRange{7, 0, 7, 3}));
}

// With no search remembered, FindNext opens the Find dialog instead, without making it modal; its
// findNextRequested signal runs the search, which finds score at columns 8 to 13.
TEST_F(CodeEditorTest, FindNextWithoutASearchOpensTheFindDialog) {
  editor.ExecuteCmd(CodeEditor::FindNext);
  FindReplaceDialog* dialog = editor.findReplaceDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(dialog->isModal());
  EXPECT_EQ(dialog->mode(), FindReplaceDialog::Mode::Find);
  dialog->setOptions({"score", true, true});
  emit dialog->findNextRequested(dialog->options());
  EXPECT_EQ(editor.selectionRange(), (SelectionRange{2, 8, 2, 13}));
}

// replaceAndFindNext replaces only when the selection already matches, then selects the next
// match. replaceAll counts END and the comment's "end" but not "ender", and a single Undo restores
// both lines.
TEST_F(CodeEditorTest, ReplaceAndReplaceAll) {
  editor.ExecuteCmd(CodeEditor::Replace);
  ASSERT_NE(editor.findReplaceDialog(), nullptr);
  EXPECT_EQ(editor.findReplaceDialog()->mode(), FindReplaceDialog::Mode::Replace);

  caretAt(0, 0);
  const SearchOptions score{"score", false, true};
  EXPECT_TRUE(editor.replaceAndFindNext(score, "points"));  // first call only finds
  EXPECT_EQ(editor.lineText(2), "    int score = 0FFh;");
  EXPECT_TRUE(editor.replaceAndFindNext(score, "points"));
  EXPECT_EQ(editor.lineText(2), "    int points = 0FFh;");
  EXPECT_EQ(editor.selectedText(), "score");  // the next one, on line 6

  // A replacement that holds the searched word is not replaced again.
  EXPECT_EQ(editor.replaceAll({"END", false, true}, "end end"), 2);
  EXPECT_EQ(editor.lineText(7), "end end");
  EXPECT_EQ(editor.lineText(6), "    ender = score;");
  editor.Undo();
  EXPECT_EQ(editor.lineText(7), "END");
  EXPECT_EQ(editor.lineText(4), "    // say \"end\"");
}

// A caret right after a word, as in PROGRAM| at column 7, reports that word's kind, and so does a
// caret inside it.
TEST_F(CodeEditorTest, TokenKindAtCaretComesFromTheColouring) {
  struct Case {
    int line, column;
    TokenKind kind;
  } cases[] = {
      {0, 7, TokenKind::Keyword},       // PROGRAM|
      {0, 3, TokenKind::Keyword},       // inside PROGRAM
      {0, 12, TokenKind::Identifier},   // demo|
      {2, 7, TokenKind::Keyword},       // int|
      {2, 20, TokenKind::Number},       // 0FFh|
      {4, 10, TokenKind::LineComment},  // inside the comment
      {5, 14, TokenKind::String},       // inside the string
      {5, 24, TokenKind::Operator},     // after ")"
      {7, 3, TokenKind::Keyword},       // END|
  };
  for (const Case& c : cases) {
    caretAt(c.line, c.column);
    EXPECT_EQ(editor.tokenKindAtCaret(), c.kind) << c.line << ":" << c.column;
  }
  caretAt(0, 7);
  EXPECT_TRUE(editor.caretOnIdentifierOrKeyword());
  caretAt(5, 24);
  EXPECT_FALSE(editor.caretOnIdentifierOrKeyword());
}

// A long comment or string is coloured in look-alike pieces; what the caret
// is in, and what call tips read as code, is still the comment or string.
TEST_F(CodeEditorTest, ALongCommentOrStringIsOneKindForTheAssistance) {
  const QString words = QString("say(x, 12) ").repeated(40);
  editor.loadText("x = 1; // " + words + "\nsay(\"" + words + "\");\n");
  for (int column : {12, 13, 14, 15, 20, 200, 400})
    for (auto [line, kind] : {std::pair{0, TokenKind::LineComment}, std::pair{1, TokenKind::String}}) {
      caretAt(line, column);
      EXPECT_EQ(editor.tokenKindAtCaret(), kind) << line << ":" << column;
    }
  caretAt(0, 400);
  const QStringList code = editor.codeLinesBeforeCaret(0);
  ASSERT_EQ(code.size(), 1);
  EXPECT_EQ(code[0], "x = 1; " + QString(400 - 7, callcontext::kMaskedChar));
}

TEST_F(CodeEditorTest, ColouringFollowsEditsAcrossLines) {
  editor.loadText("/* open\nprocess\n*/ end\n");
  caretAt(1, 7);
  EXPECT_EQ(editor.tokenKindAtCaret(), TokenKind::BlockComment);
  caretAt(0, 0);
  editor.insertAtCaret("// ");  // the block comment is gone now
  caretAt(1, 7);
  EXPECT_EQ(editor.tokenKindAtCaret(), TokenKind::Keyword);
}

TEST_F(CodeEditorTest, HighlightedLine) {
  EXPECT_EQ(editor.highlightedLine(), -1);
  editor.setHighlightedLine(3);
  EXPECT_EQ(editor.highlightedLine(), 3);
  EXPECT_NE(editor.markersAtLine(3), 0u);
  editor.setHighlightedLine(5);
  EXPECT_EQ(editor.markersAtLine(3), 0u);
  EXPECT_NE(editor.markersAtLine(5), 0u);
  editor.setHighlightedLine(-1);
  EXPECT_EQ(editor.markersAtLine(5), 0u);
  editor.setHighlightedLine(99);
  EXPECT_EQ(editor.highlightedLine(), -1);
  editor.setHighlightedLine(4);
  caretAt(0, 0);
  editor.insertAtCaret("// new first line\n");
  EXPECT_EQ(editor.highlightedLine(), 5);  // still on the same text
  editor.loadText(kProgram);
  EXPECT_EQ(editor.highlightedLine(), -1);
  // Bookmarks and the highlight are apart.
  editor.setHighlightedLine(2);
  caretAt(2, 0);
  editor.toggleBookmark();
  editor.setHighlightedLine(-1);
  EXPECT_EQ(editor.bookmarkedLines(), QList<int>{2});
  // Deleting the marked line moves the mark to a neighbour, where it is still
  // found and cleared.
  editor.setHighlightedLine(4);
  editor.setSelectionRange({3, 0, 5, 0});
  editor.replaceSelection("");
  EXPECT_EQ(editor.highlightedLine(), 3);
  editor.setHighlightedLine(-1);
  EXPECT_EQ(editor.highlightedLine(), -1);
  EXPECT_EQ(editor.markersAtLine(3), 0u);
}

// setUpForFenix registers command 1000, ShowHelp, on F1. The key press and the direct ExecuteCmd
// each emit commandRun, hence two signals, and neither changes the text.
TEST_F(CodeEditorTest, RegisteredCommandRunsOnItsKeyWithoutTyping) {
  editor.setUpForFenix(shippedFenix());
  QSignalSpy spy(&editor, &CodeEditor::commandRun);
  QTest::keyClick(&editor, Qt::Key_F1);
  EXPECT_TRUE(editor.ExecuteCmd(1000));
  ASSERT_EQ(spy.count(), 2);
  EXPECT_EQ(spy.at(0).at(0).toInt(), 1000);
  EXPECT_EQ(editor.commandName(1000), "ShowHelp");
  EXPECT_EQ(editor.commandDescription(1000), "Shows the help about the current word in the control.");
  EXPECT_FALSE(editor.isModified());
}

// keyPressed carries the typed character and fires before it is inserted, so the second call still
// sees the line without "(". keyDown fires for all three keys, Left included, and changed fires
// only for the two inserts.
TEST_F(CodeEditorTest, KeyEventsComeBeforeTheCharacterEntersTheText) {
  caretAt(0, 0);
  QList<int> codes;
  QStringList textSeen;
  QObject::connect(&editor, &CodeEditor::keyPressed, [&](int code) {
    codes << code;
    textSeen << editor.lineText(0);
  });
  QSignalSpy downs(&editor, &CodeEditor::keyDown);
  QSignalSpy changes(&editor, &CodeEditor::changed);
  QTest::keyClicks(&editor, "x(");
  QTest::keyClick(&editor, Qt::Key_Left);
  EXPECT_EQ(codes, (QList<int>{'x', '('}));
  EXPECT_EQ(textSeen, (QStringList{"PROGRAM demo;", "xPROGRAM demo;"}));
  EXPECT_EQ(downs.count(), 3);
  EXPECT_EQ(changes.count(), 2);
  editor.loadText("fresh");
  EXPECT_EQ(changes.count(), 2);  // loading is no edit
}

// Columns on a long line are counted from points remembered along it; typed
// keys, deletions and undo before those points must not leave them stale.
// Both columns: the selection's (code units) and the status bar's (on the
// screen, a tab reaching the next stop, as Scintilla itself counts).
TEST_F(CodeEditorTest, ColumnsOnALongLineFollowEdits) {
  QString line;
  while (line.size() < 40000) line += QString::fromUtf8("x = \u00f1;\tsay(\"\U0001F600\"); ");
  editor.loadText("BEGIN\n" + line + "\nEND\n");
  const auto caretColumn = [&] { return editor.selectionRange().endColumn; };
  // Recomputes the caret's column from nothing: Scintilla's byte offset within the line is cut
  // from the UTF-8 line and measured as a QString, which gives code units.
  const auto freshColumn = [&] {
    const long caret = editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const long lineNo = editor.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, caret);
    const long start = editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, lineNo);
    return static_cast<int>(QString::fromUtf8(editor.text(lineNo).toUtf8().left(caret - start)).size());
  };
  // Sends one KeyPress per character, with a surrogate pair kept together as one event.
  const auto type = [&](const char* utf8) {  // one key per character
    const QString text = QString::fromUtf8(utf8);
    for (qsizetype i = 0; i < text.size(); i += text.at(i).isHighSurrogate() ? 2 : 1) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text.mid(i, text.at(i).isHighSurrogate() ? 2 : 1));
      QApplication::sendEvent(&editor, &press);
    }
  };
  struct Step {
    const char* what;
    std::function<void()> act;
  } steps[] = {
      {"end of the long line", [&] { caretAt(1, 39990); }},
      {"typed there", [&] { type("\u00e9t\u00e9"); }},
      {"back to the middle", [&] { QTest::keyClick(&editor, Qt::Key_Left); caretAt(1, 20000); }},
      {"a wide character typed in the middle", [&] { type("\U0001F600"); }},
      {"to the end again", [&] { QTest::keyClick(&editor, Qt::Key_End); }},
      {"undone", [&] { editor.Undo(); QTest::keyClick(&editor, Qt::Key_End); }},
      {"a deletion in the middle", [&] { caretAt(1, 10000); QTest::keyClick(&editor, Qt::Key_Delete); QTest::keyClick(&editor, Qt::Key_End); }},
      {"a line break in the middle", [&] { caretAt(1, 30000); QTest::keyClick(&editor, Qt::Key_Return); QTest::keyClick(&editor, Qt::Key_End); }},
  };
  for (const Step& step : steps) {
    step.act();
    // Each step is painted before the check, since the editor notices caret moves while it paints.
    editor.repaint();
    EXPECT_EQ(caretColumn(), freshColumn()) << step.what;
    const long caret = editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    EXPECT_EQ(editor.caretPlace().column, editor.SendScintilla(QsciScintillaBase::SCI_GETCOLUMN, caret)) << step.what;
    EXPECT_EQ(editor.caretPlace().line, editor.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, caret)) << step.what;
  }
}

// The editor notices a move while it paints; listeners hear of it once the
// paint is over and control is back in the event loop, so that what they do
// may paint or change other widgets.
TEST_F(CodeEditorTest, SelectionChangesAreReportedAfterThePaint) {
  QList<SelectionRange> ranges;
  QObject::connect(&editor, &CodeEditor::selectionRangeChanged, [&](const SelectionRange& r) { ranges << r; });
  caretAt(2, 4);
  QCoreApplication::processEvents();
  editor.repaint();
  QTest::keyClick(&editor, Qt::Key_Right, Qt::ShiftModifier);
  editor.repaint();
  QCoreApplication::processEvents();
  ASSERT_FALSE(ranges.isEmpty());
  EXPECT_EQ(ranges.last(), (SelectionRange{2, 4, 2, 5}));

  // A move the editor itself reports only when it next paints.
  const qsizetype heard = ranges.size();
  editor.SendScintilla(QsciScintillaBase::SCI_SETSEL, 14UL, 16L);
  editor.repaint();
  EXPECT_EQ(ranges.size(), heard) << "reported from inside the paint";
  QCoreApplication::processEvents();
  ASSERT_EQ(ranges.size(), heard + 1);
  EXPECT_EQ(ranges.last(), (SelectionRange{1, 0, 1, 2}));
}

// In "put(int x, int y)", argument 0 spans 4 to 9, "int x" up to the comma, and argument 1 spans
// 10 to 16, from after the comma to the closing parenthesis. An argument past the last, or a tip
// without parentheses, gives 0,0. Stepping back from the first of three prototypes wraps to 2.
TEST(CallTip, ArgumentSpans) {
  CallTip tip;
  tip.setText("put(int x, int y)");
  const QList<std::pair<qsizetype, qsizetype>> spans{{4, 9}, {10, 16}, {0, 0}};
  for (int argument = 0; argument < spans.size(); ++argument) {
    tip.setArgument(argument);
    EXPECT_EQ(tip.argumentSpan(), spans.at(argument)) << argument;
  }
  tip.setText("no parentheses");
  tip.setArgument(0);
  EXPECT_EQ(tip.argumentSpan(), (std::pair<qsizetype, qsizetype>{0, 0}));
  tip.setPrototypeCount(3);
  tip.stepPrototype(-1);
  EXPECT_EQ(tip.currentPrototype(), 2);
}

// For each sample the decoded text goes through a CodeEditor and back. Writing it with the
// detected format must reproduce the file byte for byte, and the detected encoding must match the
// sample's.
TEST(CodeEditorFiles, OpenAndSaveGiveTheSameBytes) {
  QTemporaryDir dir;
  for (const SourceSample& sample : sourceSamples()) {
    SCOPED_TRACE(sample.name);
    const QString path = dir.filePath("in.prg");
    ASSERT_TRUE(writeFileAtomically(path, sample.bytes));
    // The bytes go through the view as well: what is saved is the editor's text.
    TextDocument document;
    CodeEditor editor;
    const std::optional<QString> text = document.load(path);
    ASSERT_TRUE(text);
    editor.loadText(*text);
    EXPECT_FALSE(editor.isModified());
    EXPECT_EQ(document.format().encoding, sample.encoding);
    const QString out = dir.filePath("out.prg");
    ASSERT_TRUE(document.write(out, editor.wholeText(), document.format()));
    QByteArray written;
    ASSERT_TRUE(readWholeFile(out, &written));
    EXPECT_EQ(written, sample.bytes);
  }
}

TEST(CodeEditorFiles, NewLinesTakeTheFilesLineEnd) {
  QTemporaryDir dir;
  const QString path = dir.filePath("crlf.prg");
  ASSERT_TRUE(writeFileAtomically(path, "a\r\nb"));
  SourceWindow window;
  ASSERT_TRUE(window.doc.loadFile(path));
  CodeEditor& editor = *window.doc.Cs();
  editor.setSelectionRange({1, 1, 1, 1});
  QTest::keyClick(&editor, Qt::Key_Return);
  EXPECT_EQ(editor.wholeText(), "a\r\nb\r\n");
  EXPECT_FALSE(window.doc.loadFile(dir.filePath("missing.prg")));
  EXPECT_EQ(editor.wholeText(), "a\r\nb\r\n");
  EXPECT_EQ(window.doc.filename(), path);
}

namespace {

// Scans every pixel and compares colours by RGB, which QColor::rgb gives with opaque alpha, and
// returns at the first match.
bool hasColour(const QImage& image, const QColor& colour) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y).rgb() == colour.rgb()) return true;
  return false;
}

}  // namespace

// A highlighted line, a bookmark and a found match are set up so each checked colour has something
// to paint. Exact colours are compared, and images of the editor and its dialogs are kept.
TEST_F(CodeEditorTest, PaintsTheFenixColours) {
  editor.setHighlightedLine(5);
  caretAt(1, 0);
  editor.toggleBookmark();
  caretAt(3, 0);
  editor.setLastSearch({"score", false, true});
  editor.findNext();
  const QImage picture = editor.grab().toImage();
  keepScreenshot(picture, "code-editor.png");
  const QList<std::pair<const char*, QColor>> colours{
      {"paper", QColor(255, 254, 225)},  {"keyword", QColor(82, 17, 0)},
      {"number", QColor(130, 65, 130)},  {"comment", QColor(80, 83, 146)},
      {"string", QColor(51, 89, 49)},    {"operator", QColor(255, 128, 0)},
      {"highlight", QColor(254, 251, 243)}};
  for (const auto& [name, colour] : colours) EXPECT_TRUE(hasColour(picture, colour)) << name;

  editor.showReplaceDialog();
  FindReplaceDialog* dialog = editor.findReplaceDialog();
  dialog->setReplacement("points");
  keepScreenshot(dialog->grab().toImage(), "replace-dialog.png");
  editor.showFindDialog();
  keepScreenshot(dialog->grab().toImage(), "find-dialog.png");
  editor.askForLine();
  keepScreenshot(editor.goToLineDialog()->grab().toImage(), "goto-line-dialog.png");
}

// A right press is reported once with its button. A context-menu event is passed on through
// contextMenuRequested as a global point, and no popup opens.
TEST_F(CodeEditorTest, MouseButtonsAndTheContextMenuAreReported) {
  QSignalSpy downs(&editor, &CodeEditor::mouseDown);
  QTest::mousePress(editor.viewport(), Qt::RightButton, {}, QPoint(120, 20));
  QTest::mouseRelease(editor.viewport(), Qt::RightButton, {}, QPoint(120, 20));
  ASSERT_EQ(downs.count(), 1);
  EXPECT_EQ(downs.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);

  QList<QPoint> menus;
  QObject::connect(&editor, &CodeEditor::contextMenuRequested, [&](const QPoint& at) { menus << at; });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(120, 20), editor.viewport()->mapToGlobal(QPoint(120, 20)));
  QApplication::sendEvent(editor.viewport(), &event);
  EXPECT_EQ(menus, QList<QPoint>{editor.viewport()->mapToGlobal(QPoint(120, 20))});
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);  // the editor's own menu stays shut
}

namespace {

// What an editor tells its listeners about edits: every insert and delete
// with its details, and the whole text each time it reports a change.
struct EditLog {
  // Only inserts and deletes are logged, as position, flag bits, text, length and lines added;
  // masking with kKept keeps all other flag bits out of the comparison.
  explicit EditLog(QsciScintilla& editor) {
    QObject::connect(&editor, &QsciScintillaBase::SCN_MODIFIED,
                     [this](int position, int type, const char* text, int length, int linesAdded, int, int, int,
                            int, int) {
                       constexpr int kKept = QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT |
                                             QsciScintillaBase::SC_PERFORMED_USER |
                                             QsciScintillaBase::SC_PERFORMED_UNDO | QsciScintillaBase::SC_PERFORMED_REDO;
                       if (type & (QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT))
                         entries << QStringLiteral("%1 %2 [%3] %4 %5")
                                        .arg(position)
                                        .arg(type & kKept)
                                        .arg(QString::fromUtf8(text, length))
                                        .arg(length)
                                        .arg(linesAdded);
                     });
    // editor is captured by reference, so the log must not outlive it.
    QObject::connect(&editor, &QsciScintilla::textChanged, [this, &editor] { entries << "text: " + editor.text(); });
    QObject::connect(&editor, &QsciScintilla::linesChanged, [this] { entries << "lines"; });
  }
  QStringList entries;
};

}  // namespace

// Typing reports its edits without QScintilla's accessibility events (which
// count characters from the start of the text); listeners must hear exactly
// what a bare QScintilla tells them, each change once the text holds it.
TEST(CodeEditorEdits, KeysAreReportedAsByABareEditor) {
  CodeEditor editor;
  QsciScintilla bare;
  // The bare editor is set to UTF-8, auto-indent and Unix line ends, the settings under which its
  // log is expected to equal the CodeEditor's.
  bare.setUtf8(true);
  bare.setAutoIndent(true);
  bare.setEolMode(QsciScintilla::EolUnix);
  QClipboard* clipboard = QApplication::clipboard();
  auto typeInto = [&](QsciScintilla& target) {
    target.setText(QString::fromUtf8("    alpha\n    beta\n"));
    target.setCursorPosition(0, 9);
    EditLog log(target);
    QTest::keyClicks(&target, "x");
    QKeyEvent ntilde(QEvent::KeyPress, Qt::Key_Ntilde, Qt::NoModifier, QString::fromUtf8("ñ"));
    QApplication::sendEvent(&target, &ntilde);
    QTest::keyClick(&target, Qt::Key_Return);  // the new line takes the indentation
    QTest::keyClick(&target, Qt::Key_Backspace);
    QTest::keyClick(&target, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&target, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClicks(&target, "z");  // replaces a selection over a line end
    clipboard->setText("p1\np2");
    QTest::keyClick(&target, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&target, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&target, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&target, Qt::Key_Y, Qt::ControlModifier);
    target.insertAt("api", 0, 0);  // an edit by the program is reported as before
    return log.entries;
  };
  const QStringList expected = typeInto(bare);
  // Requiring at least 20 entries makes sure the sequence really produced edits to compare.
  ASSERT_GE(expected.size(), 20);
  EXPECT_EQ(typeInto(editor), expected);
  EXPECT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_GETMODEVENTMASK),
            bare.SendScintilla(QsciScintillaBase::SCI_GETMODEVENTMASK));
  EXPECT_EQ(editor.text(), bare.text());
}

// The background check's error in place: a squiggle and a margin mark that
// move with the text, and the message when the pointer rests on either.
TEST_F(CodeEditorTest, TheErrorMarkFollowsEditsAndShowsItsMessageOnHover) {
  const QString message = "Unknown identifier (\"ENDER\")";
  editor.setErrorMark(6, 4, 9, message);
  std::optional<CodeEditor::ErrorMark> mark = editor.errorMark();
  ASSERT_TRUE(mark);
  EXPECT_EQ(std::make_tuple(mark->line, mark->fromColumn, mark->toColumn, mark->message),
            std::make_tuple(6, 4, 9, message));
  EXPECT_NE(editor.markersAtLine(6), 0u);
  EXPECT_FALSE(editor.isModified()) << "a mark is no edit";

  caretAt(6, 0);
  editor.insertAtCaret("  ");
  caretAt(0, 0);
  editor.insertAtCaret("// a new first line\n");
  mark = editor.errorMark();
  ASSERT_TRUE(mark);
  EXPECT_EQ(std::make_tuple(mark->line, mark->fromColumn, mark->toColumn), std::make_tuple(7, 6, 11));
  EXPECT_EQ(editor.lineText(7).mid(6, 5), "ender");

  const auto hover = [&](QPoint point) {
    QHelpEvent event(QEvent::ToolTip, point, editor.viewport()->mapToGlobal(point));
    QApplication::sendEvent(editor.viewport(), &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  // Returns a point 2 pixels right of a text position and halfway down its line, where a hover
  // lands on that character.
  const auto pointOf = [&](int line, int column) {
    const long position = editor.positionFromLineIndex(line, column);
    const int height = int(editor.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, line));
    return QPoint(int(editor.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, position)) + 2,
                  int(editor.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, position)) + height / 2);
  };
  // Elsewhere the tip goes (after Qt's short delay).
  const auto hidesOver = [&](QPoint point) {
    hover(point);
    return QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000);
  };
  EXPECT_EQ(hover(pointOf(7, 7)), message);
  EXPECT_TRUE(hidesOver(pointOf(0, 3)));
  EXPECT_EQ(hover(QPoint(3, pointOf(7, 0).y())), message) << "beside the line, over the margins";
  EXPECT_TRUE(hidesOver(QPoint(3, pointOf(2, 0).y())));

  // A new mark replaces the last; a mark with nothing to underline is still in the margin.
  editor.setErrorMark(1, 0, 0, "END expected (EOF)");
  EXPECT_EQ(editor.markersAtLine(7), 0u);
  mark = editor.errorMark();
  ASSERT_TRUE(mark);
  EXPECT_EQ(std::make_tuple(mark->line, mark->fromColumn, mark->toColumn), std::make_tuple(1, 0, 0));
  keepScreenshot(editor.grab().toImage(), "editor-error-mark.png");
  editor.clearErrorMark();
  EXPECT_FALSE(editor.errorMark());
  EXPECT_EQ(editor.markersAtLine(1), 0u);
  editor.setErrorMark(2, 4, 9, message);
  editor.loadText(kProgram);
  EXPECT_FALSE(editor.errorMark()) << "a reloaded text has not been checked";
}
