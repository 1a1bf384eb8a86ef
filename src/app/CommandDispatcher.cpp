#include "app/CommandDispatcher.h"

#include <exception>

#include "app/MenuDefinition.h"

void CommandDispatcher::add(const QString& key, Command command) { commands_.insert(key.toLower(), std::move(command)); }

void CommandDispatcher::runGuarded(const std::function<void()>& command) const {
  try {
    command();
  } catch (const std::exception&) {
  } catch (...) {
  }
}

void CommandDispatcher::dispatch(const QString& key, const QString& parentKey) const {
  if (key.isEmpty()) return;
  const auto found = commands_.constFind(key.toLower());
  if (found != commands_.constEnd()) {
    runGuarded(found.value());
  } else if (key.startsWith(QLatin1String("mnuRec"), Qt::CaseInsensitive) && key.back().isDigit()) {
    if (recent_) runGuarded([&] { recent_(key); });
  } else if (parentKey.compare(kPluginsMenu, Qt::CaseInsensitive) == 0) {
    if (plugin_) runGuarded([&] { plugin_(key); });
  }
}
