#include "search/BackgroundSearch.h"

#include <QPointer>

BackgroundSearch::BackgroundSearch(SearchScope scope, TextMatcher matcher, SearchLimits limits, QObject* parent)
    : QObject(parent), scope_(std::move(scope)), matcher_(std::move(matcher)), limits_(limits) {}

BackgroundSearch::~BackgroundSearch() {
  stop();
  if (thread_) thread_->wait();
}

void BackgroundSearch::start() {
  if (thread_) return;
  running_ = true;
  // Posted calls to `this` are dropped once it is gone, so the thread may
  // outlive the reading of its results by a moment.
  thread_.reset(QThread::create([this] {
    const SearchSummary summary = runSearch(scope_, matcher_, limits_, stop_, [this](FileSearchResult&& result) {
      QMetaObject::invokeMethod(
          this, [this, result = std::move(result)] { emit fileDone(result); }, Qt::QueuedConnection);
    });
    QMetaObject::invokeMethod(
        this,
        [this, summary] {
          running_ = false;
          emit finished(summary);
        },
        Qt::QueuedConnection);
  }));
  thread_->start(QThread::LowPriority);
}

void BackgroundSearch::stop() { stop_.store(true, std::memory_order_relaxed); }
