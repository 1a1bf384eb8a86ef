/* Corvane plug-in interface (plain C).
 *
 * A plug-in is a shared library <name>.so in the Plugins folder of Corvane's
 * program folder. Its menu key is "<name>.clsPluginInterface". It exports:
 *
 *   int DllRegisterServer(void);
 *       Called once at every start, on a thread of its own, in a separate
 *       process. It must end within 10 seconds. A library without it, or
 *       whose registration hangs or crashes, is reported and gets no menu item.
 *
 *   const char* Identify(void);
 *       The caption of the plug-in's item in the Plugins menu (UTF-8; "&"
 *       marks the access letter). Asked once when the main window is set up.
 *
 *   const char* Run(const CorvaneMainWindow* window);
 *       Called when the user chooses the item. The plug-in may use the main
 *       window's operations below, during the call only. A non-empty result
 *       (UTF-8) is shown to the user; NULL or "" shows nothing.
 *
 * Texts returned by Identify and Run stay owned by the plug-in and must stay
 * valid until the call returns to Corvane (a static buffer is fine).
 * Everything runs on Corvane's user-interface thread.
 */
#ifndef CORVANE_PLUGIN_H
#define CORVANE_PLUGIN_H

#ifdef __cplusplus
extern "C" {
#endif

#define CORVANE_PLUGIN_API_VERSION 1

#if defined(__GNUC__)
#define CORVANE_PLUGIN_EXPORT __attribute__((visibility("default")))
#else
#define CORVANE_PLUGIN_EXPORT
#endif

/* The main window's public operations. Every function takes `context` as
 * its first argument. Fields are only ever added at the end: check
 * `size` (bytes) before using a field newer than your header. */
typedef struct CorvaneMainWindow {
  unsigned int size;
  unsigned int apiVersion;
  void* context;

  /* Runs any menu command by its key, as a click on its item would
   * ("mnuFileNewSource", "mnuEditDateTime", ...). Unknown keys do nothing. */
  void (*runCommand)(void* context, const char* key);

  void (*mnuFileNewProject)(void* context);
  void (*mnuFileOpenProject)(void* context);
  void (*mnuFileOpenSource)(void* context);
  void (*mnuFileOpenMap)(void* context);
  void (*mnuExecuteRun)(void* context);
  void (*mnuExecuteCompile)(void* context);
  void (*mnuExecuteRunThis)(void* context);
  void (*mZoomIn)(void* context);
  void (*mZoomOut)(void* context);
  void (*mTransOpaque)(void* context);
  void (*closeTab)(void* context);
  void (*markMainSource)(void* context);
  void (*mnuProjectAddFile)(void* context);
  void (*mnuProjectRemoveFile)(void* context);
  /* Opens a file by its kind (source, map or project), as a dropped file
   * (UTF-8 path); it joins the recent list like any opened file. */
  void (*openFile)(void* context, const char* path);
  /* The path of the active document, or "" (valid until the next call). */
  const char* (*activeDocumentPath)(void* context);
} CorvaneMainWindow;

typedef int (*CorvaneDllRegisterServerFn)(void);
typedef const char* (*CorvaneIdentifyFn)(void);
typedef const char* (*CorvaneRunFn)(const CorvaneMainWindow* window);

#ifdef __cplusplus
}
#endif

#endif /* CORVANE_PLUGIN_H */
