#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

#include "search/ui/SearchPanel.h"

struct AppContext;
class CommandDispatcher;
class Workspace;

// The Search menu seen from the IDE: the Search panel's files (the
// project's, the program's, the open documents', a folder's, always with the
// open documents' texts as shown), opening a match, F4 and Shift+F4.
class SearchCommands : public QObject {
  Q_OBJECT
 public:
  // `showPanel` brings the Search dock to the front.
  SearchCommands(AppContext& app, Workspace& workspace, std::function<void()> showPanel, QObject* parent = nullptr);

  void registerCommands(CommandDispatcher& commands);
  // The panel, made on first use (the dock builds it when first shown).
  SearchPanel* panel();

  // Search ▸ Search in Files: the panel in front with the selection or the
  // word at the caret in its field.
  void searchInFiles();
  // The request's files; nothing with the reason.
  std::optional<SearchScope> scopeOf(const SearchRequest& request, QString* problem);
  void openMatch(const QString& file, int line, qsizetype column, qsizetype length);
  // Makes the checked changes of a replace: an open document through its
  // editor (one undo step each), a closed file as documents save; the
  // files that could not be changed are listed with the reason.
  void applyReplacements(const QList<FileReplacement>& changes);
  // A finished list (the uses of a name) in the panel, brought to the front.
  void showPanelWith(const QString& title, const QList<FileSearchResult>& results);

 private:
  AppContext& app_;
  Workspace& workspace_;
  std::function<void()> showPanel_;
  QPointer<SearchPanel> panel_;
};
