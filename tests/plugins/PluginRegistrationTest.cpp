/*
 * Tests registering and listing plug-in libraries. A registrar walks a Plugins folder and reports
 * each failure through the scripted user interface and a splash callback. findPlugins then lists
 * only the libraries still fit for the menu. Registration can run in this process or through a
 * probe program, and the tests check that both ways give the same result codes.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "plugins/ComponentRegistrar.h"
#include "plugins/PluginLibrary.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempProgramFolder.h"

using namespace std::chrono_literals;

namespace {

// Both paths come from build definitions; the probe program runs a registration in a separate
// process.
const QString kProbe = QStringLiteral(CORVANE_BUILD_PROGRAM_DIR "/corvane-plugin-probe");
const QString kExample = QStringLiteral(CORVANE_BUILD_PROGRAM_DIR "/Plugins/Example.so");

QString fixture(const char* name) { return QStringLiteral(PLUGIN_FIXTURE_DIR "/") + QLatin1String(name) + ".so"; }

// A Plugins folder with the example, a library of each kind of fault and a
// file that is no library at all.
class PluginFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.write("Plugins/readme.txt", "ignored");
    add(kExample, "Example.so");
    add(fixture("NoExports"), "NoExports.so");
    add(fixture("HangingRegistration"), "Hanging.so");
    add(fixture("CrashingRegistration"), "Crashing.so");
    // A .so name on plain text, so this entry fails when it is loaded.
    folder.write("Plugins/Broken.so", "not a library");
  }
  void add(const QString& from, const QString& name) {
    ASSERT_TRUE(QFile::copy(from, folder.file("Plugins/" + name))) << qPrintable(from);
  }
  QString plugins() const { return folder.file("Plugins"); }

  TempProgramFolder folder{};
  ScriptedUserInterface ui;
};

}  // namespace

TEST_F(PluginFolder, EachFaultIsReportedAndTheLibrarySkipped) {
  QStringList splash;
  ComponentRegistrar registrar(ui, kProbe, [&](const QString& text) { splash << text; });
  // Bounds each registration, so the hanging library is given up after 1.5 seconds.
  registrar.setLimit(1500ms);

  const QStringList refused = registrar.registerFolder(plugins(), components::Folder::Plugins);

  // Splash names are lower-cased and sorted, readme.txt is skipped, and no space follows the
  // prefix.
  EXPECT_EQ(splash, (QStringList{"Registering Plug-inbroken.so", "Registering Plug-incrashing.so",
                                 "Registering Plug-inexample.so", "Registering Plug-inhanging.so",
                                 "Registering Plug-innoexports.so"}));
  // Four messages for four faults: the unloadable file, the two failing registrations and the
  // library without an entry point; the example gives none.
  EXPECT_EQ(ui.messages(), (QStringList{"File Could Not Be Loaded Into Memory Space",
                                        "ActiveX Component Registration Failed",
                                        "ActiveX Component Registration Failed", "Not A Valid ActiveX Component"}));
  // Refused names keep their own letter case.
  EXPECT_EQ(refused, (QStringList{"Broken.so", "Crashing.so", "Hanging.so", "NoExports.so"}));

  // Only the example is left for the menu; a refused library is never loaded.
  const QList<plugins::Plugin> found = plugins::findPlugins(plugins(), refused);
  ASSERT_EQ(found.size(), 1);
  EXPECT_EQ(found[0].progId, "Example.clsPluginInterface");
  EXPECT_EQ(found[0].caption, "&Example Plug-in");
}

TEST(ComponentRegistration, ResultCodesInThisProcessAndInTheProbe) {
  const struct {
    QString path;
    int code;
  } cases[] = {
      {"", components::NoFileName},
      {"/nonexistent/Missing.so", components::LoadFailed},
      {fixture("NoExports"), components::NoRegisterEntry},
      {kExample, components::Registered},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(qPrintable(c.path));
    // Each case must give the same code in this process and through the probe.
    EXPECT_EQ(components::RegisterComponent(c.path), c.code);
    EXPECT_EQ(components::isolatedRegister(c.path, kProbe), c.code);
  }
}

TEST(ComponentRegistration, RelatedFolderMessageKeepsItsTrailingBlank) {
  EXPECT_EQ(components::registrationMessage(components::LoadFailed, components::Folder::Related),
            "File Could Not Be Loaded Into Memory Space ");
  // A successful registration gives an empty message.
  EXPECT_EQ(components::registrationMessage(components::Registered, components::Folder::Related), "");
}

TEST(ComponentRegistration, HangingRegistrationInThisProcessIsAbandonedInTime) {
  // The thread is left behind with its library loaded; the caller goes on.
  EXPECT_EQ(components::RegisterComponent(fixture("HangingRegistration"), 200ms), components::TimedOut);
}

TEST_F(PluginFolder, OnlyNamesEndingInLowerCaseSoBecomeMenuItems) {
  add(kExample, "TOOL.SO");
  // TOOL.SO is skipped for its upper-case suffix; Broken.so and NoExports.so are left out too
  // although they are not refused, so only Example.so remains.
  const QList<plugins::Plugin> found = plugins::findPlugins(plugins(), {"Hanging.so", "Crashing.so"});
  ASSERT_EQ(found.size(), 1);
  EXPECT_EQ(found[0].path, plugins() + "/Example.so");
}

TEST(PluginLibraryTest, MissingFolderGivesNoPlugins) {
  EXPECT_TRUE(plugins::findPlugins("/nonexistent/Plugins", {}).isEmpty());
  // A library without the entry point runs nothing and gives no value.
  EXPECT_FALSE(plugins::runPlugin(fixture("NoExports"), CorvaneMainWindow{}).has_value());
}
