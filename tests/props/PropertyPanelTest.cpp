/*
 * Drives frmProperties the way a user would, with QTest clicks and keys on its grid, where column
 * 0 holds names and column 1 holds values. Each test starts from six rows of five types built in
 * the fixture, all reporting to one RecordingPublisher. A ScriptedUserInterface records the
 * messages that would have been shown. Accepted edits are stored, shown and called back, while
 * refused ones show an error and reach no one.
 */
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "props/RecordingPublisher.h"
#include "props/ui/PropertyLinkEditor.h"
#include "props/ui/frmProperties.h"
#include "support/Screenshot.h"
#include "support/ScriptedUserInterface.h"

namespace {

class PropertyPanelTest : public ::testing::Test {
 protected:
  PropertyPanelTest() : panel(ui) {
    panel.resize(320, 360);
    panel.ClearProperties();
    panel.AddProperty("Name", "Name", PTTEXT, &publisher, "valueChanged", "hero", true, 32, 0);
    // This row is not editable, and its value holds a NUL, so the grid shows only the part before
    // it.
    panel.AddProperty("File", "File", PTTEXT, &publisher, "", QString("/maps/hero.map") + QChar(0) + "x", false);
    panel.AddProperty("Code", "Code", PTINTEGER, &publisher, "valueChanged", 12, true);
    // Value 0 picks the first option, which shows as "8 bits" once the options below are added.
    panel.AddProperty("Depth", "Depth", PTCOMBO, &publisher, "optionChosen", 0, true);
    panel.AddPropertyOption("Depth", "8 bits");
    panel.AddPropertyOption("Depth", "16 bits");
    panel.AddProperty("Palette", "Palette", PTLINK, &publisher, "linkClicked", "Palette 256 colors", true);
    panel.AddProperty("Scale", "Scale", PTNUMERIC, &publisher, "valueChanged", "2", true, 10, 1, true);
    panel.AddPropertyDescription("Name", "The name in the FPG");
    // The grid is built from the properties at this point, so a later AddProperty needs another
    // RefreshGrid, as the last test shows.
    panel.RefreshGrid();
    panel.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&panel));
  }

  QModelIndex cell(int row, int column) const { return panel.grid()->model()->index(row, column); }
  QString shown(int row) const { return cell(row, 1).data().toString(); }
  void click(int row, int column) {
    QTableView* grid = panel.grid();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell(row, column)).center());
  }
  bool editing() const {
    // An open editor is a visible widget placed directly under the viewport.
    for (QWidget* editor : panel.grid()->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (editor->isVisible()) return true;
    return false;
  }
  // The open text editor (closed ones linger until deleted).
  QLineEdit* textEditor() const {
    for (QLineEdit* line : panel.grid()->findChildren<QLineEdit*>("txtEditBox"))
      if (line->isVisible()) return line;
    return nullptr;
  }
  // Types into the open text editor and presses Enter.
  void enter(const QString& text) {
    QLineEdit* line = textEditor();
    ASSERT_NE(line, nullptr);
    // Select-all followed by Delete empties the editor, so the typed text replaces the old value.
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Delete);
    QTest::keyClicks(line, text);
    QTest::keyClick(line, Qt::Key_Return);
  }

  // Declared before the panel, so the panel is destroyed first, while the interface and publisher
  // it uses still exist.
  ScriptedUserInterface ui;
  RecordingPublisher publisher;
  frmProperties panel;
};

}  // namespace

TEST_F(PropertyPanelTest, GridShowsNamesValuesAndDescriptions) {
  EXPECT_EQ(panel.grid()->model()->rowCount(), 6);
  EXPECT_EQ(cell(0, 0).data().toString(), "Name");
  EXPECT_EQ(shown(1), "/maps/hero.map");
  EXPECT_EQ(shown(3), "8 bits");
  EXPECT_EQ(shown(4), "Palette 256 colors");
  // The current row picks the name and description shown below the grid. A row without a
  // description shows the default text.
  panel.grid()->setCurrentIndex(cell(0, 0));
  EXPECT_EQ(panel.shownName(), "Name");
  EXPECT_EQ(panel.shownDescription(), "The name in the FPG");
  panel.grid()->setCurrentIndex(cell(2, 0));
  EXPECT_EQ(panel.shownDescription(), "Description not available");
  keepScreenshot(panel.grab().toImage(), "properties-panel.png");
}

TEST_F(PropertyPanelTest, OnlyTheValueOfAnEditableRowOpensAnEditor) {
  click(0, 0);
  EXPECT_FALSE(editing());
  click(1, 1);
  EXPECT_FALSE(editing());
  click(0, 1);
  ASSERT_NE(textEditor(), nullptr);
  EXPECT_EQ(textEditor()->text(), "hero");
  // The text editor's length limit comes from the property's max of 32.
  EXPECT_EQ(textEditor()->maxLength(), 32);
  QTest::keyClicks(textEditor(), QString(40, 'x'));
  EXPECT_EQ(textEditor()->text().size(), 32);
}

TEST_F(PropertyPanelTest, AKeyPressStartsAnEditWithThatKey) {
  panel.grid()->setFocus();
  panel.grid()->setCurrentIndex(cell(2, 1));
  // A key pressed on a selected value cell opens the editor with that key replacing the value 12.
  QTest::keyClick(panel.grid(), Qt::Key_7);
  ASSERT_NE(textEditor(), nullptr);
  EXPECT_EQ(textEditor()->text(), "7");
}

TEST_F(PropertyPanelTest, RefusedEntriesKeepTheEditorOpenWithTheOldValue) {
  const struct {
    int row;
    const char* typed;
    const char* message;
  } cases[] = {{0, "", "'Name' can't be empty"},
               {5, "11", "'Scale' must be between '1' and '10'"},
               {5, "abc", "'abc' is not a numeric value"},
               {2, "abc", "'abc' is not a numeric value"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ui.clear();
    const QString before = shown(c.row);
    click(c.row, 1);
    enter(c.typed);
    // Each refusal shows exactly one critical message, and the editor stays open showing the value
    // from before.
    ASSERT_EQ(ui.shown().size(), 1);
    EXPECT_EQ(ui.shown()[0].text, c.message);
    EXPECT_EQ(ui.shown()[0].icon, MsgIcon::Critical);
    ASSERT_NE(textEditor(), nullptr);
    EXPECT_TRUE(textEditor()->isVisible());
    EXPECT_EQ(textEditor()->text(), before);
    EXPECT_EQ(shown(c.row), before);
    // Escape closes the editor so the next case starts clean.
    QTest::keyClick(textEditor(), Qt::Key_Escape);
  }
  EXPECT_TRUE(publisher.calls.isEmpty());
}

TEST_F(PropertyPanelTest, AcceptedEntriesAreStoredShownAndCalledBack) {
  click(2, 1);
  enter("13.5");
  // 13.5 is rounded half to even and stored as the int 14.
  EXPECT_EQ(shown(2), "14");
  EXPECT_EQ(panel.properties().item("Code")->Value(), QVariant(14));
  click(5, 1);
  // Scale may be empty, so an empty entry is stored as an empty string.
  enter("");
  EXPECT_EQ(panel.properties().item("Scale")->Value(), QVariant(QString()));
  EXPECT_EQ(publisher.calls, (QStringList{"value:14", "value:"}));
  EXPECT_TRUE(ui.shown().isEmpty());
  EXPECT_FALSE(editing());
}

TEST_F(PropertyPanelTest, LeavingTheEditorStoresAGoodEntryAndDropsABadOne) {
  const struct {
    const char* typed;
    const char* shown;
    QStringList messages;
  } cases[] = {{"20", "20", {}}, {"abc", "20", {"'abc' is not a numeric value"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ui.clear();
    click(2, 1);
    ASSERT_NE(textEditor(), nullptr);
    textEditor()->setText(c.typed);
    click(0, 0);
    // The bad case runs second, so the cell still shows 20 from the good case.
    EXPECT_EQ(shown(2), c.shown);
    EXPECT_EQ(ui.messages(), c.messages);
    EXPECT_FALSE(editing());
  }
  EXPECT_EQ(publisher.calls, QStringList{"value:20"});
}

TEST_F(PropertyPanelTest, ChoosingAnOptionStoresItsIndex) {
  click(3, 1);
  auto* combo = panel.grid()->findChild<QComboBox*>("cboOption");
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->currentIndex(), 0);
  combo->setCurrentIndex(1);
  // setCurrentIndex alone does not emit activated, which Qt sends only when a user chooses an
  // item, so the signal is emitted here.
  emit combo->activated(1);
  EXPECT_EQ(panel.properties().item("Depth")->Value(), QVariant(1));
  EXPECT_EQ(shown(3), "16 bits");
  // The stored value is the option's index, and the callback receives both the index and the text.
  EXPECT_EQ(publisher.calls, QStringList{"option:1:16 bits"});
}

TEST_F(PropertyPanelTest, TheLinkButtonCallsBackAndChangesNothing) {
  click(4, 1);
  auto* link = panel.grid()->findChild<PropertyLinkEditor*>();
  ASSERT_NE(link, nullptr);
  keepScreenshot(panel.grab().toImage(), "properties-link.png");
  QTest::mouseClick(link->button(), Qt::LeftButton);
  EXPECT_EQ(publisher.calls, QStringList{"link"});
  // The link's value is only a label, so clicking the button calls back without storing anything.
  EXPECT_EQ(shown(4), "Palette 256 colors");
  EXPECT_EQ(panel.properties().item("Palette")->Value(), QVariant("Palette 256 colors"));
}

TEST_F(PropertyPanelTest, APublisherThatGoesAwayTakesItsRows) {
  auto* other = new RecordingPublisher;
  panel.AddProperty("Extra", "Extra", PTTEXT, other, "valueChanged", "x", true);
  panel.RefreshGrid();
  EXPECT_EQ(panel.grid()->model()->rowCount(), 7);
  // Deleting the publisher removes its row from both the properties and the grid without another
  // RefreshGrid.
  delete other;
  EXPECT_EQ(panel.grid()->model()->rowCount(), 6);
  EXPECT_EQ(panel.properties().item("Extra"), nullptr);
}
