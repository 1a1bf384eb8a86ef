#include <gtest/gtest.h>

#include <QApplication>
#include <QRandomGenerator>
#include <QTest>

#include "base/FileReading.h"
#include "base/Cp1252.h"
#include "editor/ui/CodeEditor.h"
#include "editor/ui/FenixLexer.h"
#include "editor/FenixTokenizer.h"
#include "language/LanguageDefinition.h"

// The colouring in the editor is worked out piecewise: from the edited line
// on, and only as far as is shown. Whatever the order of edits and views, it
// must end up the same as colouring the whole text afresh.
namespace {

EditorLanguage shippedFenix() {
  QByteArray bytes;
  readWholeFile(QStringLiteral(CORVANE_BUILD_PROGRAM_DIR "/Help/fdl.lan"), &bytes);
  return fenixEditorLanguage(parseLanguageDefinition(cp1252::decode(bytes)));
}

// 3,000 lines: processes with a block comment and a string over two lines each.
QString program() {
  QString text;
  for (int i = 0; i < 250; ++i) {
    text += QStringLiteral(
                "PROCESS p%1(int x)\n"
                "BEGIN\n"
                "    /* note\n"
                "       more */\n"
                "    x = x + %1; // step\n"
                "    say(\"two\n"
                "lines\");\n"
                "    IF (x > 0FFh) BREAK; END\n"
                "    #define LIMIT 10\n"
                "    FRAME;\n"
                "END\n"
                "\n")
                .arg(i);
  }
  return text;
}

class FenixLexerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    editor.setLanguage(shippedFenix());
    editor.resize(640, 200);  // a few lines shown at a time
    editor.show();
    editor.loadText(program());
    QCoreApplication::processEvents();
  }

  // Shows the line (colouring what the view needs), then lets the rest be
  // coloured from wherever the colouring stopped.
  QByteArray stylesAfterViewing(int line) {
    editor.goToLine(line);
    editor.grab();
    editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, editor.SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED),
                         -1L);
    QByteArray styles;
    const long length = editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    styles.reserve(length);
    for (long i = 0; i < length; ++i)
      styles += static_cast<char>(editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, i));
    return styles;
  }

  // The whole current text coloured afresh, line after line from the top.
  QByteArray freshStyles() const {
    const QByteArray text = editor.wholeText().toUtf8();
    FenixTokenizer tokenizer(shippedFenix());
    QByteArray styles(text.size(), '\0');
    int state = 0;
    qsizetype lineStart = 0;
    while (lineStart < text.size()) {
      const qsizetype newline = text.indexOf('\n', lineStart);
      const qsizetype lineEnd = newline < 0 ? text.size() : newline + 1;
      state = tokenizer.tokenizeLine(QByteArrayView(text).sliced(lineStart, lineEnd - lineStart), state,
                                     [&](qsizetype at, qsizetype length, TokenKind kind) {
                                       styles.replace(lineStart + at, length, QByteArray(length, char(kind)));
                                     });
      lineStart = lineEnd;
    }
    return styles;
  }

  void insertAt(int line, int column, const QString& text) {
    editor.setSelectionRange({line, column, line, column});
    editor.insertAtCaret(text);
  }

  TokenKind kindAt(const QByteArray& styles, int line, int column) const {
    const long position = editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line) + column;
    return static_cast<TokenKind>(styles.at(position));
  }

  CodeEditor editor;
};

}  // namespace

TEST_F(FenixLexerTest, EditsFarDownOpeningAndClosingCommentsAndStrings) {
  const QByteArray original = stylesAfterViewing(2999);
  ASSERT_EQ(original, freshStyles());
  ASSERT_EQ(kindAt(original, 2992, 4), TokenKind::Identifier);  // "x = x + 249"

  struct Edit {
    const char* what;
    int line, column;
    const char* text;
    int probeLine, probeColumn;  // a place whose colour the edit changes
    TokenKind probeKind;
  } edits[] = {
      {"a comment opened at line 10 runs to the next close", 10, 4, "/*", 12, 4, TokenKind::BlockComment},
      {"a string opened far down", 2400, 4, "\"", 2402, 8, TokenKind::String},
      {"a close typed inside a comment ends it early", 2402, 9, "*/", 2403, 8, TokenKind::Identifier},
      {"a comment end broken keeps the comment going", 2403, 13, "x", 2404, 4, TokenKind::BlockComment},
      {"a line break splitting a line comment", 2404, 20, "\nx", 2405, 0, TokenKind::Identifier},
      {"a line break inside a string", 2405, 9, "\n", 2406, 0, TokenKind::String},
      {"a keyword typed after a blank mid-line", 2992, 8, "end ", 2992, 8, TokenKind::Keyword},
      {"a string opened mid-line", 2400, 8, "\"", 2401, 0, TokenKind::String},
      {"a comment opened mid-line", 2404, 11, "/*", 2405, 2, TokenKind::BlockComment},
      {"a directive typed after the indentation", 2408, 4, "#x ", 2408, 4, TokenKind::Preprocessor},
  };
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.what);
    insertAt(edit.line, edit.column, QString::fromUtf8(edit.text));
    for (int viewed : {edit.line, 0, 2999}) {
      const QByteArray styles = stylesAfterViewing(viewed);
      EXPECT_EQ(styles, freshStyles()) << "viewed line " << viewed;
    }
    EXPECT_EQ(kindAt(freshStyles(), edit.probeLine, edit.probeColumn), edit.probeKind);
    editor.Undo();
    EXPECT_EQ(stylesAfterViewing(edit.line), original) << "undone";
  }
}

// The pieces of a long comment are coloured in look-alike styles
// (splitLongRuns), and each looks exactly as its kind.
TEST_F(FenixLexerTest, LookAlikeStylesLookAsTheirKind) {
  const auto font = [this](int style) {
    char name[128] = {};
    editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, style, name);
    return QByteArray(name);
  };
  for (int kind = 0; kind < kTokenKindCount; ++kind) {
    for (int lookAlike = kind + kLookAlikeStyle; lookAlike < 256; lookAlike += kLookAlikeStyle) {
      SCOPED_TRACE(lookAlike);
      for (unsigned int message : {QsciScintillaBase::SCI_STYLEGETFORE, QsciScintillaBase::SCI_STYLEGETBACK,
                                   QsciScintillaBase::SCI_STYLEGETBOLD, QsciScintillaBase::SCI_STYLEGETITALIC,
                                   QsciScintillaBase::SCI_STYLEGETSIZE, QsciScintillaBase::SCI_STYLEGETEOLFILLED})
        EXPECT_EQ(editor.SendScintilla(message, lookAlike), editor.SendScintilla(message, kind)) << message;
      EXPECT_EQ(font(lookAlike), font(kind));
    }
  }
  insertAt(4, 0, "// " + QString("word ").repeated(80) + "\n");
  const QByteArray styles = stylesAfterViewing(4);
  const long start = editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 4);
  const int comment = static_cast<int>(TokenKind::LineComment);
  const auto styleAt = [&](long at) { return static_cast<unsigned char>(styles.at(at)); };
  EXPECT_EQ(styleAt(start), comment + 3 * kLookAlikeStyle) << "//";
  EXPECT_EQ(styleAt(start + 2), comment + kLookAlikeStyle) << "a blank";
  EXPECT_EQ(styleAt(start + 3), comment) << "a word";
  EXPECT_EQ(styleAt(start + 7), comment + kLookAlikeStyle) << "a blank";
}

TEST_F(FenixLexerTest, ClosingAnOpenedCommentRestoresTheColours) {
  const QByteArray original = stylesAfterViewing(100);
  insertAt(10, 0, "/*");
  EXPECT_EQ(kindAt(stylesAfterViewing(10), 12, 4), TokenKind::BlockComment);
  insertAt(10, 2, "*/");
  EXPECT_EQ(stylesAfterViewing(2999).remove(editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 10), 4),
            original);
}

// Colouring restarts after a blank before the edit; what the edit makes of
// the text before that point, up to the blank, must still change colour.
TEST_F(FenixLexerTest, EditsMidLineRecolourTheTokensTheyJoin) {
  insertAt(4, 4, "y = a / b; z = en ");
  stylesAfterViewing(4);
  struct Edit {
    const char* what;
    int column;
    const char* text;
    int probeColumn;
    TokenKind probeKind;
  } edits[] = {
      {"an operator made into a line comment", 11, "/", 10, TokenKind::LineComment},
      {"a word made into a keyword", 21, "d", 19, TokenKind::Keyword},
      {"a word typed at the end of a long line", 21, " abc", 22, TokenKind::Identifier},
  };
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.what);
    insertAt(4, edit.column, QString::fromUtf8(edit.text));
    const QByteArray styles = stylesAfterViewing(4);
    EXPECT_EQ(styles, freshStyles());
    EXPECT_EQ(kindAt(styles, 4, edit.probeColumn), edit.probeKind) << editor.lineText(4).toStdString();
    editor.Undo();
  }
}

// After an edit, colouring goes on only until a line past the edit ends as it
// did before: the lines after it keep their colours, as far as they had
// been coloured.
TEST_F(FenixLexerTest, AnEditColoursOnlyUntilTheStatesAgree) {
  const auto* lexer = dynamic_cast<const FenixLexer*>(editor.lexer());
  ASSERT_TRUE(lexer);
  stylesAfterViewing(2999);
  const auto linesColouredBy = [&](const std::function<void()>& step) {
    const qint64 before = lexer->linesColoured();
    step();
    EXPECT_EQ(stylesAfterViewing(2999), freshStyles());
    return lexer->linesColoured() - before;
  };
  EXPECT_LE(linesColouredBy([&] { insertAt(16, 4, "y = 1; "); }), 3) << "plain code";
  EXPECT_LE(linesColouredBy([&] { insertAt(16, 4, "/*"); }), 12) << "a comment opened, up to the next close";
  EXPECT_LE(linesColouredBy([&] { editor.Undo(); }), 12) << "and closed again";
  EXPECT_LE(linesColouredBy([&] { insertAt(16, 0, "a\nb\nc\n"); }), 6) << "lines added";
  EXPECT_LE(linesColouredBy([&] { editor.Undo(); }), 3) << "lines taken out";
  EXPECT_GE(linesColouredBy([&] { editor.recolor(); }), 2999) << "everything coloured again on request";
}

// A comment opened, coloured only as far as shown, then an edit inside it:
// the colouring that follows agrees with the old states at once, and must
// still take up the lines where the first one stopped.
TEST_F(FenixLexerTest, ColouringStoppedShortIsTakenUpWhereItStopped) {
  stylesAfterViewing(2999);
  insertAt(16, 4, "/*");  // runs to the "*/" of line 27
  const auto colourTo = [&](int line) {
    editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, editor.SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED),
                         editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line));
  };
  colourTo(20);
  insertAt(18, 0, "x");
  const QByteArray styles = stylesAfterViewing(2999);
  EXPECT_EQ(styles, freshStyles());
  EXPECT_EQ(kindAt(styles, 24, 4), TokenKind::BlockComment);
}

// Edits and views in any order, lines added and taken out among them, end as
// a colouring of the whole text afresh.
TEST_F(FenixLexerTest, RandomEditsAndViewsEndAsAFreshColouring) {
  QRandomGenerator random(20261218);
  const char* const pieces[] = {"/*", "*/", "\"", "\n", "x", " ", "// c", "\n/* a\n", "end ", "\r\n"};
  for (int round = 0; round < 80; ++round) {
    const int lines = static_cast<int>(editor.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT));
    const int line = random.bounded(lines);
    const int length = editor.lineText(line).size();
    const int column = random.bounded(length + 1);
    switch (random.bounded(5)) {
      case 0: insertAt(line, column, QString::fromUtf8(pieces[random.bounded(int(std::size(pieces)))])); break;
      case 1: {
        // Typed, as keys: the editor holds back its change notices meanwhile.
        editor.setSelectionRange({line, column, line, column});
        QTest::keyClicks(&editor, QStringLiteral("/*\"x"));
        QTest::keyClick(&editor, Qt::Key_Return);
        QTest::keyClick(&editor, Qt::Key_Backspace);
        QTest::keyClick(&editor, Qt::Key_Backspace);
        break;
      }
      case 4: {
        editor.setSelectionRange({line, column, line, column});
        QTest::keyClick(&editor, Qt::Key_Delete);
        break;
      }
      case 2: {
        // Up to three lines taken out from here.
        const int lastLine = qMin(lines - 1, line + random.bounded(3));
        editor.setSelectionRange({line, column, lastLine, qMin(column + 2, int(editor.lineText(lastLine).size()))});
        editor.removeSelectedText();
        break;
      }
      default: editor.Undo(); break;
    }
    SCOPED_TRACE(round);
    if (random.bounded(3) == 0) {
      ASSERT_EQ(stylesAfterViewing(random.bounded(lines)), freshStyles());
    } else {
      editor.goToLine(random.bounded(lines));
      editor.grab();
    }
  }
  EXPECT_EQ(stylesAfterViewing(0), freshStyles());
}

// A lexer given a text it did not see being made (the language set again
// after loading) colours it from the start, and answers for its lines.
TEST_F(FenixLexerTest, ALexerGivenAWholeTextColoursItFromTheStart) {
  stylesAfterViewing(2999);
  editor.setLanguage(shippedFenix());
  EXPECT_TRUE(editor.lineStartsInBlockComment(2991)) << "inside a comment before any paint";
  EXPECT_FALSE(editor.lineStartsInBlockComment(2992));
  EXPECT_EQ(stylesAfterViewing(2999), freshStyles());
}

// A replacement everywhere, adding lines at each (its changes reach the
// listeners after the editor held them back), ends coloured as afresh and
// goes back in one undo.
TEST_F(FenixLexerTest, AReplaceAllThatAddsLinesIsColouredAsAfresh) {
  stylesAfterViewing(2999);
  const QString before = editor.wholeText();
  EXPECT_EQ(editor.replaceAll({QStringLiteral("BEGIN"), true, true}, QStringLiteral("BEGIN\n/* open\n")), 250);
  EXPECT_EQ(stylesAfterViewing(editor.lines() - 1), freshStyles());
  EXPECT_EQ(editor.lines(), 3501);
  editor.Undo();
  EXPECT_EQ(editor.wholeText(), before);
  EXPECT_EQ(stylesAfterViewing(2999), freshStyles());
}
