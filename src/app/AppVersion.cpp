#include "app/AppVersion.h"

#include "base/UserInterface.h"

QString mainWindowCaption() {
  return programTitle() + ' ' + QString::number(CORVANE_VERSION_MAJOR) + '.' +
         QString::number(CORVANE_VERSION_MINOR) + QString::number(CORVANE_VERSION_REVISION);
}
