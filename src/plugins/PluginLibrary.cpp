/*
 * Finds and runs plug-ins by loading them with dlopen and looking up their Identify and Run
 * entries. findPlugins keeps each listed, unrefused library that exports both, captioned by what
 * Identify returns; runPlugin loads the library again and returns Run's text. Nothing here closes
 * a library.
 */
#include "plugins/PluginLibrary.h"

#include <dlfcn.h>

#include <QFile>

#include "plugins/ComponentRegistrar.h"

namespace plugins {
namespace {

// Plug-ins stay loaded for the rest of the run: their code may still be
// referenced (texts they returned, callbacks they installed).
void* loadLibrary(const QString& path) { return dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL); }

template <typename Fn>
Fn entry(void* library, const char* name) {
  // A failed load gives a null entry, so callers test one pointer.
  return library ? reinterpret_cast<Fn>(dlsym(library, name)) : nullptr;
}

QString textOf(const char* utf8) { return utf8 ? QString::fromUtf8(utf8) : QString(); }

}  // namespace

QString progIdOf(const QString& fileName) {
  // chopped(3) drops the ".so": "paint.so" becomes "paint.clsPluginInterface".
  return fileName.chopped(3) + QStringLiteral(".clsPluginInterface");
}

QList<Plugin> findPlugins(const QString& folderPath, const QStringList& refused) {
  QList<Plugin> found;
  for (const QString& name : libraryFiles(folderPath)) {
    // libraryFiles also lists ".SO" names; only exact ".so" passes, so chopped(3) removes exactly
    // the suffix.
    if (!name.endsWith(QLatin1String(".so")) || refused.contains(name)) continue;
    const QString path = folderPath + QLatin1Char('/') + name;
    void* library = loadLibrary(path);
    const auto identify = entry<CorvaneIdentifyFn>(library, "Identify");
    if (!identify || !entry<CorvaneRunFn>(library, "Run")) continue;
    found.append({progIdOf(name), path, textOf(identify())});
  }
  return found;
}

std::optional<QString> runPlugin(const QString& path, const CorvaneMainWindow& window) {
  // dlopen of a library that is already loaded returns the same handle.
  const auto run = entry<CorvaneRunFn>(loadLibrary(path), "Run");
  if (!run) return std::nullopt;
  // A null text from Run still gives a value: the empty text.
  return textOf(run(&window));
}

}  // namespace plugins
