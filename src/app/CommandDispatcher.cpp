/*
 * Stores commands under lower-cased keys and dispatches by trying, in order, a registered key,
 * then the recent-entry pattern, then the Plugins parent menu, each run inside an exception guard.
 */
#include "app/CommandDispatcher.h"

#include <QtGlobal>
#include <exception>

#include "app/CommandKeys.h"
#include "app/MenuDefinition.h"

void CommandDispatcher::add(const QString& key, Command command) { commands_.insert(key.toLower(), std::move(command)); }

void CommandDispatcher::runGuarded(const QString& key, const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& error) {
    qWarning("Command %s failed: %s", qUtf8Printable(key), error.what());
  } catch (...) {
    qWarning("Command %s failed", qUtf8Printable(key));
  }
}

void CommandDispatcher::dispatch(const QString& key, const QString& parentKey) const {
  if (key.isEmpty()) return;
  const auto found = commands_.constFind(key.toLower());
  if (found != commands_.constEnd()) {
    runGuarded(key, found.value());
  } else if (key.startsWith(QLatin1String(cmd::mnuRecPrefix), Qt::CaseInsensitive) && key.back().isDigit()) {
    if (recent_) runGuarded(key, [&] { recent_(key); });
  } else if (parentKey.compare(kPluginsMenu, Qt::CaseInsensitive) == 0) {
    if (plugin_) runGuarded(key, [&] { plugin_(key); });
  }
}
