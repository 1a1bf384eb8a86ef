/* Dropped into an installed Plugins folder: its registration proves that
 * the IDE started, found its language definition and its Plugins folder. */
#include <stdio.h>
#include <stdlib.h>

#include "corvane/plugin.h"

CORVANE_PLUGIN_EXPORT int DllRegisterServer(void) {
  const char* marker = getenv("CORVANE_START_MARKER");
  FILE* f = marker ? fopen(marker, "w") : NULL;
  if (f) fclose(f);
  return 0;
}
CORVANE_PLUGIN_EXPORT const char* Identify(void) { return "Start marker"; }
CORVANE_PLUGIN_EXPORT const char* Run(const CorvaneMainWindow* window) {
  (void)window;
  return "";
}
