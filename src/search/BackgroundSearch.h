#pragma once

#include <QObject>
#include <QThread>
#include <atomic>
#include <memory>

#include "search/SearchScope.h"

// One search on a thread of its own. Results come back to the thread that
// made this object, file by file, as the search finds them; `stop` ends it
// at once. Destroying the object stops the search and waits for its thread.
class BackgroundSearch : public QObject {
  Q_OBJECT
 public:
  BackgroundSearch(SearchScope scope, TextMatcher matcher, SearchLimits limits = {}, QObject* parent = nullptr);
  ~BackgroundSearch() override;

  void start();
  void stop();
  bool isRunning() const { return running_; }

 signals:
  void fileDone(const FileSearchResult& result);
  void finished(const SearchSummary& summary);

 private:
  SearchScope scope_;
  TextMatcher matcher_;
  SearchLimits limits_;
  std::atomic_bool stop_{false};
  std::unique_ptr<QThread> thread_;
  bool running_ = false;
};
