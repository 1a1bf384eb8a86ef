#include <QApplication>
#include <QStringList>

#include "app/AppContext.h"
#include "app/ApplicationStartup.h"
#include "app/MainImageList.h"
#include "app/frmMain.h"
#include "app/QtUserInterface.h"
#include "base/ui/ApplicationStyle.h"
#include "base/ui/DeferredIcon.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Corvane"));
  QApplication::setOrganizationName(QStringLiteral("Corvane"));
  auto* style = new ApplicationStyle;
  style->holdAnimations(true);  // until the main window has painted
  QApplication::setStyle(style);
  QApplication::setWindowIcon(mainimagelist::programIcon());
  // Reading the icon theme waits until the main window has painted once.
  deferredicon::holdThemeLookups();

  QtUserInterface userInterface;
  AppContext app(userInterface);
  // The whole command line is one path, blanks included.
  const QString commandLine = QApplication::arguments().mid(1).join(QLatin1Char(' '));

  ApplicationStartup startup(app, commandLine);
  if (!runStartupSequence(startup)) return 1;
  std::unique_ptr<frmMain> mainWindow = startup.takeMainWindow();
  if (!mainWindow) return 1;
  userInterface.setParent(mainWindow.get());
  return QApplication::exec();
}
