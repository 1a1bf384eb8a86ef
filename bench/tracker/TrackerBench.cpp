// Filling the tracker panel with a 10,000-item tracker and sorting it by two
// columns, beside the floor: a bare QAbstractTableModel + QTableView showing
// the same 10,000 x 13 texts, filled and sorted the same way, in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "support/SilentUserInterface.h"
#include "project/ProjectModel.h"
#include "tracker/OleDate.h"
#include "tracker/TrackerTable.h"
#include "tracker/ui/TrackerItemModel.h"
#include "tracker/ui/frmTodoList.h"

namespace {

constexpr int kItems = 10000;
constexpr int kColumns = trackertable::kColumnCount;
const QSize kViewSize(1200, 700);

// Each field cycles through the ten words with a different stride. For example, i = 23 gives
// summary "panel compiler 23", category "map", priority 4 and completion 97. Every fourth item is
// closed, and every fifth has a detailed description.
void fillTracker(cTracker& tracker) {
  const QStringList words{"crash", "map", "compiler", "panel", "slow", "save", "icon", "help", "scan", "font"};
  for (int i = 0; i < kItems; ++i) {
    cTrackerItem item;
    item.setSummary(words[i % 10] + QLatin1Char(' ') + words[(i / 10) % 10] + QLatin1Char(' ') + QString::number(i));
    item.setCategory(words[(i * 7) % 10]);
    item.setModule(QStringLiteral("src\\") + words[(i * 3) % 10] + QStringLiteral(".prg"));
    item.setAssignedTo(words[(i * 5) % 10]);
    item.setSubmittedBy(words[(i * 9) % 10]);
    item.setPriority(1 + i % 5);
    item.setCompleted((i * 13) % 101);
    item.setDateCreated(45000 + (i * 17) % 400);
    item.setDateModified(45100 + (i * 11) % 300);
    item.setClosed(i % 4 == 0);
    item.setDateClosing(45300 + i % 50);
    if (i % 5 == 0) item.setDetailedDesc(QStringLiteral("Steps to reproduce: open the project and press F9."));
    tracker.AddIndirect(item);
  }
}

struct Fixture {
  // The tracker is filled in place through the reference AddWithDefaults returns, before the
  // project is handed over to the model.
  Fixture() {
    auto project = std::make_unique<cProject>(ui);
    fillTracker(project->colTrackers.AddWithDefaults(QStringLiteral("Bugs")));
    model.setProject(std::move(project));
  }
  SilentUserInterface ui;
  ProjectModel model;
};

Fixture& fixture() {
  // The fixture is held through a pointer that is never freed, so it is built once on first use
  // and is not destroyed at exit.
  static Fixture* f = new Fixture;
  return *f;
}

// repaint paints synchronously, then processEvents runs whatever the last step queued, so that
// work is counted in the iteration's time.
void settle(QWidget& widget) {
  widget.repaint();
  QApplication::processEvents();
}

// Builds the panel (which fills it), shows it, sorts by Summary, then by Created.
void BM_PanelFillAndSort(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) {
    frmTodoList panel(f.model, f.ui);
    panel.resize(kViewSize);
    panel.show();
    settle(panel);
    QHeaderView* header = panel.table().horizontalHeader();
    // Emitting the header's signal stands in for a user click. The column constants are converted
    // to view columns by subtracting one.
    emit header->sectionClicked(trackertable::kSummary - 1);
    settle(panel);
    emit header->sectionClicked(trackertable::kCreated - 1);
    settle(panel);
    // The row count is checked after both sorts, so a panel that drops items is reported rather
    // than timed.
    if (panel.model().rowCount() != kItems) state.SkipWithError("the panel does not show every item");
  }
}

// The floor: the same texts in a plain model, sorted by plain text comparison.
class BareModel : public QAbstractTableModel {
 public:
  using Row = std::array<QString, kColumns>;
  void fill(const std::vector<Row>& rows) {
    beginResetModel();
    rows_ = rows;
    endResetModel();
  }
  // Each sort resets the whole model, so the view re-queries every visible cell, as it does after
  // the panel's sorts. The sort is stable and case-insensitive.
  void sortBy(int column) {
    beginResetModel();
    std::stable_sort(rows_.begin(), rows_.end(),
                     [column](const Row& a, const Row& b) { return a[column].compare(b[column], Qt::CaseInsensitive) < 0; });
    endResetModel();
  }
  int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(rows_.size()); }
  int columnCount(const QModelIndex& = {}) const override { return kColumns; }
  // Only display text is served; every other role gets an empty QVariant.
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole) return {};
    return rows_[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
  }

 private:
  std::vector<Row> rows_;
};

std::vector<BareModel::Row> sameTexts() {
  std::vector<BareModel::Row> rows;
  // The texts come from the fixture project's tracker at index 1, through the same row builder the
  // panel's table uses. They are copied once, outside the timed loop.
  for (const trackertable::Row& row : trackertable::rowsOf(*fixture().model.CurrentProject()->colTrackers.item(1))) {
    BareModel::Row texts;
    for (int c = 0; c < kColumns; ++c) texts[static_cast<std::size_t>(c)] = row.texts[static_cast<std::size_t>(c)];
    rows.push_back(texts);
  }
  return rows;
}

void BM_BareTableFillAndSort(benchmark::State& state) {
  const std::vector<BareModel::Row> texts = sameTexts();
  for (auto _ : state) {
    BareModel model;
    // The view is declared after the model, so it is destroyed first and never outlives the model
    // it shows.
    QTableView view;
    view.setModel(&model);
    view.resize(kViewSize);
    model.fill(texts);
    view.show();
    settle(view);
    model.sortBy(trackertable::kSummary - 1);
    settle(view);
    model.sortBy(trackertable::kCreated - 1);
    settle(view);
    if (model.rowCount() != kItems) state.SkipWithError("the view does not show every row");
  }
}

// Both benchmarks share one name prefix so their results appear side by side.
BENCHMARK(BM_PanelFillAndSort)->Name("tracker_fill_and_sort_10k/corvane")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareTableFillAndSort)->Name("tracker_fill_and_sort_10k/bare")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform is used only when the variable is unset or empty, and it must be set
  // before QApplication is constructed.
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
