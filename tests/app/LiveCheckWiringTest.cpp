// Errors as you type in the main window, with the real compiler found on
// PATH: typed errors are marked in place, fixed ones go, an include's error
// marks the include and the main source's tab, and the preference, a real
// compile and a running game hold the checks.
#include <QCheckBox>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include "IdeFixture.h"
#include "app/IdeLiveCheck.h"
#include "app/IdeToolchainHost.h"
#include "app/frmPreferences.h"
#include "support/RealFenix.h"
#include "support/Screenshot.h"

namespace {

class LiveCheckWiringTest : public IdeFixture {
 protected:
  void SetUp() override {
    checkAsYouType = true;
    IdeFixture::SetUp();
    if (!realFenix()) GTEST_SKIP() << kNoRealFenix;
    app.settings.run.FenixPath.clear();
    app.settings.run.Debug = true;
    // A loaded machine must not hit the limit: these tests are about the marks.
    live().check().setTimeLimit(60000);
  }
  IdeLiveCheck& live() { return window->liveCheck(); }
  QString status() { return live().statusLabel()->toolTip(); }
  bool waitFor(const std::function<bool()>& condition, int ms = 20000) {
    QDeadlineTimer deadline(ms);
    while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
  }
  bool waitForStatus(const QString& text) { return waitFor([&] { return status() == text && !live().check().isRunning(); }); }
  static std::optional<std::tuple<int, int, int>> markOf(frmDoc* doc) {
    const std::optional<CodeEditor::ErrorMark> mark = doc->Cs()->errorMark();
    if (!mark) return std::nullopt;
    return std::make_tuple(mark->line, mark->fromColumn, mark->toColumn);
  }
  void typeAt(frmDoc* doc, int line, int column, const QString& text) {
    doc->Cs()->setSelectionRange({line, column, line, column});
    type(doc, text);
  }
  QStringList listing() const {
    QStringList entries;
    QDirIterator it(folder.file("work"), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QFileInfo info(it.next());
      entries << it.filePath() + ' ' + QString::number(info.size()) + ' ' +
                     QString::number(info.lastModified().toMSecsSinceEpoch());
    }
    entries.sort();
    return entries;
  }
};

TEST_F(LiveCheckWiringTest, ATypedErrorIsMarkedInPlaceAndGoesWhenFixed) {
  frmDoc* doc = open(writeFile("game.prg", "program game;\nbegin\n  x = 1;\nend\n"));
  const QStringList before = listing();
  ASSERT_TRUE(waitForStatus("game.prg: no errors")) << status().toStdString();

  typeAt(doc, 2, 8, "\n  foo = 2;");
  ASSERT_TRUE(waitForStatus("game.prg:4: Unknown identifier (\"FOO\")")) << status().toStdString();
  EXPECT_EQ(markOf(doc), std::make_tuple(3, 2, 5));
  EXPECT_EQ(doc->Cs()->errorMark()->message, "Unknown identifier (\"FOO\")");
  EXPECT_TRUE(doc->IsDirty());
  EXPECT_TRUE(doc->windowTitle().endsWith("game.prg*")) << "no note for an error in the document itself";
  keepScreenshot(window->grab().toImage(), "live-check-error.png");

  // The mark follows the text until the next check.
  typeAt(doc, 0, 0, "// the game\n");
  EXPECT_EQ(markOf(doc), std::make_tuple(4, 2, 5));
  ASSERT_TRUE(waitForStatus("game.prg:5: Unknown identifier (\"FOO\")"));

  doc->Cs()->setSelectionRange({4, 2, 4, 5});
  doc->Cs()->replaceSelection("x");
  QCoreApplication::sendPostedEvents();
  ASSERT_TRUE(waitForStatus("game.prg: no errors")) << status().toStdString();
  EXPECT_FALSE(markOf(doc));

  // A missing END: the compiler says line 0; the last line with text is marked.
  doc->Cs()->setSelectionRange({5, 0, 5, 3});
  doc->Cs()->replaceSelection("");
  QCoreApplication::sendPostedEvents();
  ASSERT_TRUE(waitForStatus("game.prg:5: END expected (EOF)")) << status().toStdString();
  EXPECT_EQ(markOf(doc), std::make_tuple(4, 2, 8));
  EXPECT_EQ(listing(), before) << "nothing written into the user's folder";
}

TEST_F(LiveCheckWiringTest, AnErrorInAnIncludeMarksTheIncludeAndTheMainSourcesTab) {
  frmDoc* main = open(writeFile("main.prg", "program main;\ninclude \"engine.inc\";\nbegin\n  a = 1;\nend\n"));
  workspace().setMainSource(main);
  frmDoc* engine = open(writeFile("engine.inc", "global\n  int a;\nend\n"));
  ASSERT_TRUE(waitForStatus("main.prg: no errors")) << status().toStdString();

  typeAt(engine, 1, 8, "\n  int b");
  ASSERT_TRUE(waitForStatus("engine.inc:4: ';' expected (\"END\")")) << status().toStdString();
  EXPECT_EQ(markOf(engine), std::make_tuple(3, 0, 3));
  EXPECT_FALSE(markOf(main));
  EXPECT_EQ(main->windowTitle(), "> main.prg \u2014 error in engine.inc:4");
  keepScreenshot(window->grab().toImage(), "live-check-include-error.png");

  // Fixed: the include's mark and the tab's note go.
  engine->Cs()->setSelectionRange({1, 8, 2, 7});
  engine->Cs()->replaceSelection("");
  QCoreApplication::sendPostedEvents();
  ASSERT_TRUE(waitForStatus("main.prg: no errors")) << status().toStdString();
  EXPECT_FALSE(markOf(engine));
  EXPECT_EQ(main->windowTitle(), "> main.prg");
}

// The include is not open: the main source's tab and the status line say
// where the error is, and a click on the line opens the include there.
TEST_F(LiveCheckWiringTest, TheStatusLineLeadsToTheError) {
  writeFile("engine.inc", "global\n  int a\nend\n");
  frmDoc* main = open(writeFile("main.prg", "program main;\ninclude \"engine.inc\";\nbegin\nend\n"));
  workspace().setMainSource(main);
  ASSERT_TRUE(waitForStatus("engine.inc:3: ';' expected (\"END\")")) << status().toStdString();
  EXPECT_EQ(main->windowTitle(), "> main.prg \u2014 error in engine.inc:3");
  QMouseEvent click(QEvent::MouseButtonRelease, QPointF(4, 4), QPointF(4, 4), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(live().statusLabel(), &click);
  frmDoc* engine = workspace().activeSource();
  ASSERT_TRUE(engine);
  EXPECT_EQ(engine->filename(), folder.file("work/engine.inc"));
  ASSERT_TRUE(waitFor([&] { return markOf(engine).has_value() && !live().check().isRunning(); }));
  EXPECT_EQ(markOf(engine), std::make_tuple(2, 0, 3));
  EXPECT_EQ(engine->Cs()->caretRange().startLine, 2);
}

TEST_F(LiveCheckWiringTest, ACompileAGameAndThePreferenceHoldTheChecks) {
  frmDoc* doc = open(writeFile("game.prg", "program game;\nbegin\n  foo();\nend\n"));
  ASSERT_TRUE(waitForStatus("game.prg:3: Undefined procedure (\"FOO\")")) << status().toStdString();

  int checks = 0;
  QObject counter;
  QObject::connect(&live().check(), &LiveCheck::checked, &counter, [&] { ++checks; });
  // While a real compile runs, typing starts no check; one runs when it ends.
  window->toolchain().setCompilerBusy(true);
  typeAt(doc, 2, 2, "x = 1; ");
  QTest::qWait(LiveCheck::kPauseMs + 300);
  EXPECT_FALSE(live().check().isRunning());
  EXPECT_EQ(checks, 0);
  window->toolchain().setCompilerBusy(false);
  ASSERT_TRUE(waitFor([&] { return checks == 1 && !live().check().isRunning(); }));
  EXPECT_EQ(status(), "game.prg:3: Undefined procedure (\"FOO\")");

  // Turned off in the preferences: the marks go and no check runs.
  window->showPreferences();
  frmPreferences* preferences = window->preferences();
  auto* box = preferences->findChild<QCheckBox*>("chkCheckAsYouType");
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->isChecked());
  box->setChecked(false);
  preferences->cmdOK_Click();
  EXPECT_FALSE(markOf(doc));
  EXPECT_EQ(status(), "");
  EXPECT_TRUE(folder.read("Config.ini").contains("CheckAsYouType=False"));
  typeAt(doc, 2, 0, " ");
  QTest::qWait(LiveCheck::kPauseMs + 300);
  EXPECT_FALSE(live().check().isRunning());
  EXPECT_FALSE(markOf(doc));
}

}  // namespace
