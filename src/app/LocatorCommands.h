#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "search/ui/Locator.h"

struct AppContext;
class CommandDispatcher;
class Workspace;

// Search ▸ Go to Symbol (Ctrl+K): the locator over the program's symbols
// (the program of the active document, scanned first, so it works before
// the inspector panel was ever shown), or over the project's files after "f ".
class LocatorCommands : public QObject {
  Q_OBJECT
 public:
  // `goToSymbol` opens a chosen symbol's declaration.
  LocatorCommands(AppContext& app, Workspace& workspace, QWidget& window,
                  std::function<void(const QString& key)> goToSymbol);

  void registerCommands(CommandDispatcher& commands);
  void openLocator(const QString& typed = {});
  Locator* locator() const { return locator_; }
  // The rows for a typed text, at most 50, best first.
  QList<LocatorRow> rowsFor(const QString& typed);

 private:
  struct Symbol {
    QString name;
    QString key;
    QString file;
    QString kind;
    int icon;
  };
  void collectSymbols();
  QList<LocatorRow> fileRows(const QString& typed) const;
  std::optional<int> lineOf(const Symbol& symbol);

  AppContext& app_;
  Workspace& workspace_;
  QWidget& window_;
  std::function<void(const QString& key)> goToSymbol_;
  QPointer<Locator> locator_;
  // Copied when the locator opens: a scan while it is open cannot pull them away.
  QList<Symbol> symbols_;
  QList<QString> names_;
  QHash<QString, std::optional<int>> lines_;
};
