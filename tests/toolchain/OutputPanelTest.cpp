#include <gtest/gtest.h>

#include <QDir>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

#include "support/TempProgramFolder.h"
#include "toolchain/FakeHost.h"
#include "toolchain/OutputFollower.h"
#include "toolchain/ui/CompilerBusyIndicator.h"
#include "toolchain/ui/OutputPanel.h"

namespace {

QString numberedLines(int count) {
  QString text;
  for (int i = 1; i <= count; ++i) text += QString("line %1\r\n").arg(i);
  return text;
}

class OutputPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    panel.resize(300, 120);
    panel.show();
  }
  // Scrolls half-way and selects a word, as a reader would.
  void readSomewhere() {
    panel.verticalScrollBar()->setValue(panel.verticalScrollBar()->maximum() / 2);
    QTextCursor cursor(panel.document());
    cursor.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor, 3);
    cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    panel.setTextCursor(cursor);
  }
  struct View {
    int scroll;
    QString selected;
    bool operator==(const View&) const = default;
  };
  View view() const { return {panel.verticalScrollBar()->value(), panel.textCursor().selectedText()}; }

  OutputPanel panel;
};

TEST_F(OutputPanelTest, SameTextLeavesThePanelUntouched) {
  panel.showText(numberedLines(200));
  readSomewhere();
  const View before = view();
  const int revision = panel.document()->revision();
  panel.showText(numberedLines(200));
  EXPECT_EQ(panel.document()->revision(), revision);
  EXPECT_EQ(view(), before);
  EXPECT_EQ(panel.toPlainText(), numberedLines(200).replace("\r\n", "\n"));
}

TEST_F(OutputPanelTest, GrowingTextIsAppendedWithoutDisturbingTheReader) {
  panel.showText(numberedLines(200));
  readSomewhere();
  const View before = view();
  panel.showText(numberedLines(250));
  EXPECT_EQ(view(), before);
  EXPECT_EQ(panel.text(), numberedLines(250));
  EXPECT_TRUE(panel.toPlainText().endsWith("line 250\n"));

  // A reader at the end keeps following the end.
  panel.verticalScrollBar()->setValue(panel.verticalScrollBar()->maximum());
  panel.showText(numberedLines(300));
  EXPECT_EQ(panel.verticalScrollBar()->value(), panel.verticalScrollBar()->maximum());
}

TEST_F(OutputPanelTest, DifferentTextReplacesTheOld) {
  panel.showText("first run\r\n");
  panel.showText("second\r\n");
  EXPECT_EQ(panel.toPlainText(), "second\n");
  panel.showText("");
  EXPECT_EQ(panel.toPlainText(), "");
}

class OutputFollowerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir().mkpath(home.file("game/bin"));
    game = host.addDocument(home.file("game/game.prg"));
    QObject::connect(&debug, &OutputFollower::textRead, &debugPanel, &OutputPanel::showText);
    QObject::connect(&errors, &OutputFollower::textRead, &errorsPanel, &OutputPanel::showText);
  }
  void tick() {
    debug.poll();
    errors.poll();
  }

  TempProgramFolder home;
  FakeHost host;
  FakeDocument* game = nullptr;
  OutputPanel debugPanel;
  OutputPanel errorsPanel;
  OutputFollower debug{host, OutputFollower::Stream::StandardOutput};
  OutputFollower errors{host, OutputFollower::Stream::StandardError};
};

TEST_F(OutputFollowerTest, PanelsFollowTheRunDocumentsFiles) {
  home.write("game/stdout.txt", "said\r\n");
  home.write("game/stderr.txt", "Error: Division por cero\n\n");
  tick();
  EXPECT_EQ(debugPanel.text(), "said\r\n");
  EXPECT_EQ(errorsPanel.text(), "Error: Division por cero\n\n");

  const int revision = debugPanel.document()->revision();
  tick();
  EXPECT_EQ(debugPanel.document()->revision(), revision);

  QFile::remove(home.file("game/stdout.txt"));
  tick();
  EXPECT_EQ(debugPanel.text(), "said\r\n");

  home.write("game/stderr.txt", "");
  tick();
  EXPECT_EQ(errorsPanel.text(), "");

  // With a compilation folder the files are read there.
  ToolchainProject project;
  project.filename = home.file("game/game.cvp");
  project.compilationDir = "bin";
  host.openProject = project;
  home.write("game/bin/stdout.txt", "from bin\n");
  tick();
  EXPECT_EQ(debugPanel.text(), "from bin\n");

  // The main-source document is the run document; without any, nothing changes.
  host.openProject.reset();
  host.mainSource = host.addDocument(home.file("other/main.prg"));
  home.write("other/stdout.txt", "main's output\n");
  tick();
  EXPECT_EQ(debugPanel.text(), "main's output\n");
  host.mainSource = nullptr;
  host.active = nullptr;
  home.write("other/stdout.txt", "ignored\n");
  tick();
  EXPECT_EQ(debugPanel.text(), "main's output\n");
}

TEST_F(OutputFollowerTest, APanelKeepsFollowingItsFile) {
  OutputPanel panel;
  followOutputFile(host, OutputFollower::Stream::StandardError, &panel);
  home.write("game/stderr.txt", "one\n");
  EXPECT_TRUE(waitUntil([&] { return panel.text() == "one\n"; }));
  home.write("game/stderr.txt", "one\ntwo\n");
  EXPECT_TRUE(waitUntil([&] { return panel.text() == "one\ntwo\n"; }));
}

// Nothing of the indicator is built before a compiler first runs: the Stop
// icon's theme lookup was a fifth of an empty start.
TEST(CompilerBusyIndicator, BuiltWhenFirstBusyAndStopAsksToStop) {
  CompilerBusyIndicator busy;
  EXPECT_TRUE(busy.findChildren<QToolButton*>().isEmpty());
  int stops = 0;
  QObject::connect(&busy, &CompilerBusyIndicator::stopRequested, [&] { ++stops; });
  busy.setBusy(true);
  busy.setBusy(false);
  busy.setBusy(true);
  const auto buttons = busy.findChildren<QToolButton*>();
  ASSERT_EQ(buttons.size(), 1);
  EXPECT_EQ(buttons.first()->objectName(), "stopCompiler");
  EXPECT_FALSE(buttons.first()->icon().isNull());
  buttons.first()->click();
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(busy.isHidden());
}

}  // namespace
