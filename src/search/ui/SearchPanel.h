#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "search/BackgroundSearch.h"
#include "search/Replacement.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// Which files the panel's form asks to search.
enum class SearchScopeKind { ProjectFiles, Program, OpenDocuments, Folder };

struct SearchRequest {
  SearchQuery query;
  SearchScopeKind kind = SearchScopeKind::ProjectFiles;
  QString folder;            // for SearchScopeKind::Folder
  QStringList namePatterns;  // for SearchScopeKind::Folder
};

// The "Search" panel: the form of a search in files and its results,
// grouped by file, streaming in while the search runs. The IDE tells it how
// a request becomes files (`setScopeBuilder`) and opens what is activated.
class SearchPanel : public QWidget {
  Q_OBJECT
 public:
  // The files of a request, or nothing with the reason (no project open).
  using ScopeBuilder = std::function<std::optional<SearchScope>(const SearchRequest&, QString* problem)>;

  explicit SearchPanel(QWidget* parent = nullptr);
  ~SearchPanel() override;

  void setScopeBuilder(ScopeBuilder builder) { scopeBuilder_ = std::move(builder); }
  // Search ▸ Search in Files: the pattern field gets `text` (when not empty) and the focus.
  void focusPattern(const QString& text);
  SearchScopeKind scopeKind() const;
  void setScopeKind(SearchScopeKind kind);
  void startSearch();
  void stop();
  bool isSearching() const { return search_ != nullptr; }
  // Shows a finished list made elsewhere (the uses of a name) under a title.
  void showResults(const QString& title, const QList<FileSearchResult>& results);
  // F4 and Shift+F4: the next or previous match, opened; false when there is none.
  bool nextMatch();
  bool previousMatch();

  // Replace in files: the results become a preview of every change, each
  // with a check box; Apply hands the checked ones on (`replaceRequested`).
  void previewReplace();
  void applyReplace();
  bool isPreviewing() const { return previewing_; }
  // What the IDE reports once the changes are made.
  void replaceDone(int replaced, int files, const QStringList& failures);

  QString statusText() const;
  QString problemText() const;
  QTreeWidget* resultsView() const { return results_; }

 signals:
  // A match was activated (Enter, double-click, F4): open it with the match selected.
  void matchActivated(const QString& file, int line, qsizetype column, qsizetype length);
  // The checked changes of a replace, file by file.
  void replaceRequested(const QList<FileReplacement>& changes);

 private:
  void buildForm();
  std::optional<SearchRequest> requestFromForm();
  void checkPattern();
  void clearResults();
  void addFile(const FileSearchResult& result);
  void searchFinished(const SearchSummary& summary);
  void updateStatus();
  void setRunning(bool running);
  bool stepMatch(int direction);
  void activateItem(QTreeWidgetItem* item);
  QList<QTreeWidgetItem*> matchItems() const;
  void setPreviewing(bool previewing);
  void showMatch(QTreeWidgetItem* item, const SearchMatch& match, const QString* replaceWith);

  QLineEdit* pattern_;
  QLabel* patternProblem_;
  QCheckBox* regularExpression_;
  QCheckBox* matchCase_;
  QCheckBox* wholeWord_;
  QComboBox* scope_;
  QLineEdit* folder_;
  QToolButton* chooseFolder_;
  QLineEdit* namePatterns_;
  QPushButton* searchButton_;
  QPushButton* stopButton_;
  QLineEdit* replaceWith_;
  QPushButton* replaceButton_;
  QPushButton* applyButton_;
  QPushButton* cancelButton_;
  QLabel* status_;
  QTreeWidget* results_;

  ScopeBuilder scopeBuilder_;
  std::unique_ptr<BackgroundSearch> search_;
  QString title_;
  int matches_ = 0;
  int files_ = 0;
  int skippedBinary_ = 0;
  int unreadable_ = 0;
  bool stopped_ = false;
  bool previewing_ = false;
  // What each file item of the list was made from.
  QList<FileSearchResult> found_;
};
