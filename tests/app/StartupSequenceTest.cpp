/*
 * Checks runStartupSequence against a StartupSteps implementation that logs each call by name, so
 * the order and presence of steps can be compared as one list. Per-test fields choose which
 * extensions count as associated, what the ask setting returns, whether the language definition
 * loads, and which step throws. The tests cover the full order, when the association dialog
 * appears, that a throwing step does not stop start-up, and that a failed language load ends it.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <stdexcept>

#include "app/StartupSequence.h"

namespace {

// Records every step; the association answers and failures are set per test.
struct RecordingSteps : StartupSteps {
  QStringList log;
  // By default all four extensions report as associated, so the ask setting is never read.
  QStringList associated = {".cvp", ".prg", ".map", ".dcb"};
  QString askSetting = "YES";
  bool languageLoads = true;
  // Name of the step that throws.
  QString failing;

  void step(const QString& name) {
    log << name;
    // The name is logged before the throw, so a failing step still shows in the log.
    if (name == failing) throw std::runtime_error("step failed");
  }
  void showSplash() override { step("splash"); }
  void setSplashMessage(const QString& text) override { step("message:" + text); }
  // Not logged, so it never appears in the expected lists.
  void letInterfaceCatchUp() override {}
  bool loadLanguageDefinition() override {
    step("language");
    return languageLoads;
  }
  void readSettings() override { step("settings"); }
  void registerComponents() override { step("components"); }
  void registerPlugins() override { step("plugins"); }
  void buildColourTables() override { step("colours"); }
  bool isAssociated(const QString& extension, const QString& typeName) override {
    step("associated:" + extension + "=" + typeName);
    return associated.contains(extension);
  }
  QString askFileRegisterSetting() override {
    step("ask");
    return askSetting;
  }
  void showAssociationDialog() override { step("associationDialog"); }
  void applyMenuStyles() override { step("styles"); }
  void loadMainWindow() override { step("mainWindow"); }
  void closeSplash() override { step("closeSplash"); }
  void showMainWindow() override { step("show"); }
};

TEST(StartupSequence, RunsEveryStepInOrder) {
  RecordingSteps steps;
  // One missing association leads to reading the ask setting and, with YES, to the dialog.
  steps.associated.removeAll(".prg");
  EXPECT_TRUE(runStartupSequence(steps));
  // All four checks are logged even though .prg fails second, so checking goes on after a miss.
  EXPECT_EQ(steps.log, QStringList({"splash", "message:Loading languaje definition", "language", "settings",
                                    "components", "plugins", "message:Loading conversion tables", "colours",
                                    "message:Checking registration info", "associated:.cvp=Corvane.Project",
                                    "associated:.prg=Fenix.Source", "associated:.map=Fenix.ImageFile",
                                    "associated:.dcb=Fenix.Bin", "ask", "associationDialog",
                                    "message:Loading main application", "styles", "mainWindow", "closeSplash",
                                    "show"}));
}

TEST(StartupSequence, AssociationDialogOnlyForExactlyYes) {
  struct Case { QStringList associated; QString ask; bool asked; bool dialog; };
  // With everything associated nothing is asked; with a miss, only the exact string "YES" opens
  // the dialog, and "yes" does not.
  const Case cases[] = {
      {{".cvp", ".prg", ".map", ".dcb"}, "YES", false, false},
      {{".cvp"}, "YES", true, true},
      {{".cvp"}, "yes", true, false},
      {{".cvp"}, "NO", true, false},
  };
  for (const Case& c : cases) {
    RecordingSteps steps;
    steps.associated = c.associated;
    steps.askSetting = c.ask;
    runStartupSequence(steps);
    EXPECT_EQ(steps.log.contains("ask"), c.asked) << c.ask.toStdString();
    EXPECT_EQ(steps.log.contains("associationDialog"), c.dialog) << c.ask.toStdString();
  }
}

TEST(StartupSequence, AFailingStepIsSkippedAndStartUpGoesOn) {
  RecordingSteps steps;
  // The components step throws after it is logged.
  steps.failing = "components";
  EXPECT_TRUE(runStartupSequence(steps));
  // The next step still runs and start-up reaches the final show.
  EXPECT_TRUE(steps.log.contains("plugins"));
  EXPECT_EQ(steps.log.back(), "show");
}

TEST(StartupSequence, MissingLanguageDefinitionEndsTheProgram) {
  RecordingSteps steps;
  steps.languageLoads = false;
  EXPECT_FALSE(runStartupSequence(steps));
  // A language definition that fails to load stops the sequence right after that step.
  EXPECT_EQ(steps.log.back(), "language");
}

}  // namespace
