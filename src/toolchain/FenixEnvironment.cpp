/*
 * Builds the environments for the compiler and for games from the system environment, adding SDL's
 * dummy video and audio drivers: always for the compiler, and for a game only when there is no
 * display.
 */
#include "toolchain/FenixEnvironment.h"

namespace {

// A variable that is already present, even with an empty value, is left as it is.
void insertUnlessSet(QProcessEnvironment& environment, const QString& name, const QString& value) {
  if (!environment.contains(name)) environment.insert(name, value);
}

void useDummyDrivers(QProcessEnvironment& environment) {
  insertUnlessSet(environment, QStringLiteral("SDL_VIDEODRIVER"), QStringLiteral("dummy"));
  insertUnlessSet(environment, QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
}

}  // namespace

QProcessEnvironment compilerEnvironment() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  useDummyDrivers(environment);
  return environment;
}

QProcessEnvironment gameEnvironment() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // DISPLAY or WAYLAND_DISPLAY set to an empty value counts as no display.
  const bool display = !environment.value(QStringLiteral("DISPLAY")).isEmpty() ||
                       !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
  if (!display) useDummyDrivers(environment);
  return environment;
}
