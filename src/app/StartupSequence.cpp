/*
 * Runs the application's start-up hooks in one fixed order: splash, language definition, settings,
 * components, plugins, colour tables, file associations, menu styles, then the main window. Each
 * hook except letInterfaceCatchUp goes through guarded, so an exception from it is dropped and the
 * next step runs, while one from letInterfaceCatchUp leaves runStartupSequence. Only a false
 * language load stops the sequence early.
 */
#include "app/StartupSequence.h"

#include <array>
#include <exception>

namespace {

// Catches every exception the step throws, standard or not, and returns normally, so the caller
// cannot tell a thrown step from a finished one.
template <typename Step>
void guarded(Step&& step) {
  try {
    step();
  } catch (const std::exception&) {
  } catch (...) {
  }
}

struct Association {
  const char* extension;
  const char* typeName;
};

constexpr std::array<Association, 4> kAssociations = {{{".cvp", "Corvane.Project"},
                                                       {".prg", "Fenix.Source"},
                                                       {".map", "Fenix.ImageFile"},
                                                       {".dcb", "Fenix.Bin"}}};

}  // namespace

bool runStartupSequence(StartupSteps& steps) {
  guarded([&] { steps.showSplash(); });
  steps.letInterfaceCatchUp();
  guarded([&] { steps.setSplashMessage(QStringLiteral("Loading languaje definition")); });
  steps.letInterfaceCatchUp();
  bool languageLoaded = true;
  // The flag starts true, so a load that throws counts as loaded and start-up goes on; only an
  // explicit false return ends it.
  guarded([&] { languageLoaded = steps.loadLanguageDefinition(); });
  if (!languageLoaded) return false;
  guarded([&] { steps.readSettings(); });
  guarded([&] { steps.registerComponents(); });
  guarded([&] { steps.registerPlugins(); });
  steps.letInterfaceCatchUp();
  guarded([&] { steps.setSplashMessage(QStringLiteral("Loading conversion tables")); });
  steps.letInterfaceCatchUp();
  guarded([&] { steps.buildColourTables(); });
  guarded([&] { steps.setSplashMessage(QStringLiteral("Checking registration info")); });
  steps.letInterfaceCatchUp();
  guarded([&] {
    bool allAssociated = true;
    // Every type is asked, even after one is found missing.
    for (const Association& a : kAssociations) {
      const bool associated =
          steps.isAssociated(QString::fromLatin1(a.extension), QString::fromLatin1(a.typeName));
      allAssociated = allAssociated && associated;
    }
    // The dialog needs both at least one missing association and the setting being exactly "YES"
    // (case-sensitive); the setting is not asked for when all four are associated.
    if (!allAssociated && steps.askFileRegisterSetting() == QLatin1String("YES")) steps.showAssociationDialog();
  });
  guarded([&] { steps.setSplashMessage(QStringLiteral("Loading main application")); });
  guarded([&] { steps.applyMenuStyles(); });
  steps.letInterfaceCatchUp();
  guarded([&] { steps.loadMainWindow(); });
  guarded([&] { steps.closeSplash(); });
  guarded([&] { steps.showMainWindow(); });
  return true;
}
