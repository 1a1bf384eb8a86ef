/* The example plug-in: shows how a plug-in uses the main window. When a
 * document is open it tells its path; otherwise it opens a new source. */
#include <stdio.h>

#include "corvane/plugin.h"

static char answer[4096];

CORVANE_PLUGIN_EXPORT int DllRegisterServer(void) { return 0; }

CORVANE_PLUGIN_EXPORT const char* Identify(void) { return "&Example Plug-in"; }

CORVANE_PLUGIN_EXPORT const char* Run(const CorvaneMainWindow* window) {
  const char* path = window->activeDocumentPath(window->context);
  if (path[0] != '\0') {
    snprintf(answer, sizeof answer, "The active document is %s.", path);
    return answer;
  }
  window->runCommand(window->context, "mnuFileNewSource");
  return "The example plug-in opened a new source document.";
}
