#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

// Maps menu keys to commands, so a command runs the same from a menu, a
// toolbar, a plug-in or a test. Keys are compared without regard to case.
class CommandDispatcher {
 public:
  using Command = std::function<void()>;
  using KeyedCommand = std::function<void(const QString& key)>;

  void add(const QString& key, Command command);
  // Recent entries: keys beginning with "mnuRec" and ending with a digit.
  void setRecentHandler(KeyedCommand handler) { recent_ = std::move(handler); }
  // Any other key whose item sits in the Plugins menu.
  void setPluginHandler(KeyedCommand handler) { plugin_ = std::move(handler); }

  bool has(const QString& key) const { return commands_.contains(key.toLower()); }
  // The keys of the registered commands, in lower case.
  QStringList keys() const { return commands_.keys(); }

  // Runs the command of `key`. A key without a command does nothing; a
  // command that throws is reported (a warning naming the key) and the
  // program stays usable.
  void dispatch(const QString& key, const QString& parentKey = {}) const;

 private:
  static void runGuarded(const QString& key, const std::function<void()>& command);

  QHash<QString, Command> commands_;
  KeyedCommand recent_;
  KeyedCommand plugin_;
};
