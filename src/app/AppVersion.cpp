/*
 * Builds version strings from the CORVANE_VERSION_* macros. The caption form runs the minor
 * version and the revision together, the about label joins its parts with dots, and the release
 * form uses the patch number.
 */
#include "app/AppVersion.h"

#include "base/UserInterface.h"

QString shortVersion() {
  // There is no dot between minor and revision: major 2, minor 1, revision 0 gives "2.10".
  return QString::number(CORVANE_VERSION_MAJOR) + '.' + QString::number(CORVANE_VERSION_MINOR) +
         QString::number(CORVANE_VERSION_REVISION);
}

QString mainWindowCaption() { return programTitle() + ' ' + shortVersion(); }

QString aboutVersionLabel(int major, int minor, int revision) {
  return QStringLiteral(".%1.%2.%3").arg(major).arg(minor).arg(revision);
}

QString releaseVersion() {
  return QStringLiteral("%1.%2.%3").arg(CORVANE_VERSION_MAJOR).arg(CORVANE_VERSION_MINOR).arg(CORVANE_VERSION_PATCH);
}

QString aboutVersionLabel() {
  return aboutVersionLabel(CORVANE_VERSION_MAJOR, CORVANE_VERSION_MINOR, CORVANE_VERSION_REVISION);
}
