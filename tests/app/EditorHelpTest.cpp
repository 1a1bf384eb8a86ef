#include <QApplication>
#include <QKeyEvent>
#include <QTextBrowser>

#include "WorkspaceFixture.h"
#include "editor/ui/EditorAssist.h"
#include "info/frmWebBrowser.h"

// F1 in a source document opens the help page of the word at the caret in a
// browser tab, or the index when there is no page for it.

namespace {

using EditorHelpTest = WorkspaceFixture;

void press(QWidget* widget, int key, const QString& text = {}) {
  QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &event);
}

TEST_F(EditorHelpTest, F1OpensThePageOfTheWordAtTheCaret) {
  folder.copyShipped({"Help/fenix"});
  frmDoc* doc = open(writeFile("a.prg", "PROCESS shoot(x, y)\nBEGIN\n    Load_Fpg(\"a\");\n    shoot(1, 2);\n\nEND\n"));
  struct Case {
    int line;
    int column;
    const char* caption;  // empty: no tab opens
    const char* page;
  };
  const Case cases[] = {
      {2, 8, "HELP: LOAD_FPG", "Help/fenix/func.php-func=LOAD_FPG.htm"},  // any letter case finds the page
      {3, 6, "FENIX HELP", "Help/fenix/func.php-frame=top.htm"},         // the program's own: no page
      {4, 0, "", ""},                                                     // no word
  };
  for (const Case& c : cases) {
    workspace().activate(doc);
    doc->Cs()->setSelectionRange({c.line, c.column, c.line, c.column});
    const qsizetype before = workspace().documents().size();
    press(doc->Cs(), Qt::Key_F1);
    if (QString(c.caption).isEmpty()) {
      EXPECT_EQ(workspace().documents().size(), before);
      continue;
    }
    auto* browser = qobject_cast<frmWebBrowser*>(workspace().activeDocument());
    ASSERT_NE(browser, nullptr) << c.caption;
    EXPECT_EQ(browser->windowTitle(), c.caption);
    EXPECT_EQ(browser->URL(), folder.file(c.page));
    EXPECT_FALSE(browser->browser()->toPlainText().isEmpty());
  }
}

// Built-in prototypes come from the program folder's functions.lan, read once
// for every document.
TEST_F(EditorHelpTest, DocumentsShowBuiltInCallTips) {
  EditorWordLists words;
  words.functionNames << "write";
  words.builtinFunctionCount = 1;
  frmDoc* doc = open(writeFile("a.prg", ""));
  doc->assist().setWordLists(&words);
  for (const QChar c : QStringLiteral("write(")) press(doc->Cs(), 0, QString(c));
  ASSERT_TRUE(doc->assist().isCallTipActive());
  EXPECT_EQ(doc->assist().activeTip()->text(), "write(int fuente, int x, int y, int centrado, string texto)");
}

}  // namespace
