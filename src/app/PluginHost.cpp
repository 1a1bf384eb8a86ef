/*
 * Lists the plug-ins found in the program's Plugins folder as Plugins menu items and runs the one
 * whose menu key is chosen. Running one builds a CorvaneMainWindow table of plain C function
 * pointers. Each entry gets this host back as its void* context and forwards to the main window's
 * commands or workspace. A non-empty text returned by the plug-in is shown in a message box.
 */
#include "app/PluginHost.h"

#include "app/AppContext.h"
#include "app/CommandKeys.h"
#include "app/MainMenu.h"
#include "app/MenuDefinition.h"
#include "app/Workspace.h"
#include "app/frmMain.h"
#include "base/ProgramFolder.h"
#include "base/UserInterface.h"
#include "base/ui/DocumentWindow.h"

namespace {

// The context is always the PluginHost that operations() stores in the table.
frmMain& windowOf(void* context) { return static_cast<PluginHost*>(context)->window(); }

// A C function that runs one fixed menu command.
template <const char* Key>
void runKey(void* context) {
  // Key is a template argument, so each command key gets its own plain function that fits a C
  // function pointer without captured state.
  windowOf(context).runCommand(QString::fromLatin1(Key));
}

}  // namespace

PluginHost::PluginHost(frmMain& window, AppContext& app) : window_(window), app_(app) {}

void PluginHost::addMenuItems(MainMenu& menu) {
  // Only the program folder's own Plugins folder: loading a library runs its code.
  plugins_ = plugins::findPlugins(programfolder::resource(QStringLiteral("Plugins")), app_.refusedPlugins);
  for (const plugins::Plugin& plugin : plugins_) menu.addItem({kPluginsMenu, plugin.caption, {}, plugin.progId});
}

void PluginHost::run(const QString& progId) {
  for (const plugins::Plugin& plugin : plugins_) {
    // Compared without case; only the first matching plug-in is run.
    if (plugin.progId.compare(progId, Qt::CaseInsensitive) != 0) continue;
    const CorvaneMainWindow ops = operations();
    const std::optional<QString> answer = plugins::runPlugin(plugin.path, ops);
    // Neither no answer nor an empty answer shows anything.
    if (answer && !answer->isEmpty()) app_.ui.message(*answer, MsgIcon::None, MsgButtons::Ok);
    return;
  }
}

CorvaneMainWindow PluginHost::operations() {
  CorvaneMainWindow ops{};
  // The table carries its own size and the API version beside the context pointer.
  ops.size = sizeof(CorvaneMainWindow);
  ops.apiVersion = CORVANE_PLUGIN_API_VERSION;
  ops.context = this;
  // A null key from the plug-in is ignored.
  ops.runCommand = [](void* context, const char* key) {
    if (key) windowOf(context).runCommand(QString::fromUtf8(key));
  };
  ops.mnuFileNewProject = runKey<cmd::mnuFileNewProject>;
  ops.mnuFileOpenProject = runKey<cmd::mnuFileOpenProject>;
  ops.mnuFileOpenSource = runKey<cmd::mnuFileOpenSource>;
  ops.mnuFileOpenMap = runKey<cmd::mnuFileOpenMap>;
  ops.mnuExecuteRun = runKey<cmd::mnuExecuteRun>;
  ops.mnuExecuteCompile = runKey<cmd::mnuExecuteCompile>;
  ops.mnuExecuteRunThis = runKey<cmd::mnuExecuteRunThis>;
  ops.mZoomIn = runKey<cmd::mZoomIn>;
  ops.mZoomOut = runKey<cmd::mZoomOut>;
  ops.mTransOpaque = runKey<cmd::mTransOpaque>;
  ops.closeTab = [](void* context) { windowOf(context).closeTab(); };
  ops.markMainSource = [](void* context) { windowOf(context).workspace().markMainSource(); };
  ops.mnuProjectAddFile = runKey<cmd::mnuProjectAddFile>;
  ops.mnuProjectRemoveFile = runKey<cmd::mnuProjectRemoveFrom>;
  ops.openFile = [](void* context, const char* path) {
    // The file is opened by its extension, like a recent-file click.
    if (path) windowOf(context).workspace().OpenByExtension(QString::fromUtf8(path));
  };
  ops.activeDocumentPath = [](void* context) -> const char* {
    auto* host = static_cast<PluginHost*>(context);
    const DocumentWindow* doc = host->window().workspace().activeDocument();
    // The text lives in activePath_, so the returned pointer stays valid until the next call
    // replaces it; with no active document it is an empty text.
    host->activePath_ = doc ? doc->filename().toUtf8() : QByteArray();
    return host->activePath_.constData();
  };
  return ops;
}
