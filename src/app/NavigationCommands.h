#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "search/NavigationHistory.h"

struct AppContext;
class CommandDispatcher;
class SearchCommands;
class Workspace;
class frmDoc;
struct staticNode;

// Go to Definition (F12, Ctrl+click on a name), Find Uses (Shift+F12) and
// the back and forward history of jumps (Alt+Left, Alt+Right), over the
// program's symbol store.
class NavigationCommands : public QObject {
  Q_OBJECT
 public:
  // `note` shows a short text in the status bar.
  NavigationCommands(AppContext& app, Workspace& workspace, SearchCommands& search,
                     std::function<void(const QString&)> note, QObject* parent = nullptr);

  void registerCommands(CommandDispatcher& commands);
  // Every source window's Ctrl+click on a name goes to its definition.
  void watch(frmDoc* doc);

  void goToDefinition();
  void goToDefinitionAt(frmDoc* doc, int line, int column);
  void findUses();
  // Opens a symbol's declaration with its name selected (the locator's choice too).
  void goToSymbol(const QString& key);
  bool goBack();
  bool goForward();

  // Which declarations a name at a place means, among `programFiles_`: the current process's or
  // function's own first, then the program's globals, then any other.
  QList<const staticNode*> candidates(const frmDoc& doc, int line, const QString& name);
  // Test seam: chooses one of several candidates (a small menu by default).
  std::function<const staticNode*(const QList<const staticNode*>&)> chooser;

 private:
  std::optional<SourcePlace> currentPlace() const;
  void openPlace(const SourcePlace& place);

  AppContext& app_;
  Workspace& workspace_;
  SearchCommands& search_;
  std::function<void(const QString&)> note_;
  NavigationHistory history_;
  QStringList programFiles_;  // of the program, as the last look-up found them
};
