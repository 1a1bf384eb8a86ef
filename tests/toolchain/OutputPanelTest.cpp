#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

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

// The game's first output fills the panel before its dock shows it: once
// shown, it is at the end, and stays there as output keeps coming.
TEST(OutputPanelFollowing, APanelFilledBeforeItShowsFollowsTheEnd) {
  auto* panel = new OutputPanel;
  panel->showText(numberedLines(50));
  QWidget dock;
  dock.resize(300, 150);
  panel->setParent(&dock);
  panel->setGeometry(0, 0, 300, 150);
  dock.show();
  QCoreApplication::processEvents();
  QScrollBar* bar = panel->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  EXPECT_EQ(bar->value(), bar->maximum());
  for (int lines = 60; lines <= 200; lines += 10) {
    panel->showText(numberedLines(lines));
    EXPECT_EQ(bar->value(), bar->maximum()) << lines;
  }
  panel->resize(300, 80);  // laid out again
  QCoreApplication::processEvents();
  EXPECT_EQ(bar->value(), bar->maximum());
  bar->setValue(3);  // the reader scrolls up: the panel stays there
  panel->showText(numberedLines(300));
  EXPECT_EQ(bar->value(), 3);
}

TEST_F(OutputPanelTest, DifferentTextReplacesTheOld) {
  panel.showText("first run\r\n");
  panel.showText("second\r\n");
  EXPECT_EQ(panel.toPlainText(), "second\n");
  panel.showText("");
  EXPECT_EQ(panel.toPlainText(), "");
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
