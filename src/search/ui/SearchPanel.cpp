/*
 * Hosts the search form, the result tree and the replace flow. startSearch compiles the query,
 * builds a scope through scopeBuilder_ and runs a BackgroundSearch. Its fileDone signal feeds
 * addFile and its finished signal feeds searchFinished. Each file row keeps, in FoundRole, an
 * index into found_, and its k-th child shows found_[index].matches[k]. setPreviewing and
 * applyReplace rely on that order. Replace is two steps: a preview with a check box per match,
 * then Apply, which emits the checked matches and clears the list.
 */
#include "search/ui/SearchPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "search/ui/MatchLineDelegate.h"

namespace {

// These roles continue after the delegate's own, so both sets share an item without collision;
// FileRole is Qt::UserRole + 4.
enum ItemRole { FileRole = MatchLineDelegate::MatchLengthRole + 1, LineRole, ColumnRole, LengthRole, FoundRole };

// Leading blanks are left out of a shown line and tabs shown as one space,
// so the match keeps its place in the text.
struct ShownLine {
  QString text;
  qsizetype matchStart;
};

ShownLine shownLine(const SearchMatch& match) {
  // The start is measured from the stretch that lineText holds, which for a cut line is not the
  // line's start.
  qsizetype start = match.column - match.lineTextStart;
  QString text = match.lineText;
  qsizetype blanks = 0;
  while (blanks < text.size() && blanks < start && text.at(blanks).isSpace()) ++blanks;
  text.remove(0, blanks);
  // Each tab becomes exactly one space, so positions after it do not move.
  text.replace(u'\t', u' ');
  if (match.lineTextStart > 0) {
    // The ellipsis marks a cut line and shifts the match one place right.
    text.prepend(QStringLiteral("…"));
    start += 1;
  }
  return {text, start - blanks};
}

QString countText(int n, const char* one, const char* many) {
  // Only exactly one takes the singular form: "1 match", but "0 matches" and "3 matches".
  return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

}  // namespace

SearchPanel::SearchPanel(QWidget* parent) : QWidget(parent) { buildForm(); }

SearchPanel::~SearchPanel() = default;

void SearchPanel::buildForm() {
  pattern_ = new QLineEdit(this);
  pattern_->setObjectName(QStringLiteral("searchPattern"));
  pattern_->setPlaceholderText(QStringLiteral("Search for"));
  pattern_->setClearButtonEnabled(true);
  patternProblem_ = new QLabel(this);
  patternProblem_->setObjectName(QStringLiteral("patternProblem"));
  patternProblem_->setStyleSheet(QStringLiteral("color: #b00020;"));
  patternProblem_->hide();
  regularExpression_ = new QCheckBox(QStringLiteral("Regular e&xpression"), this);
  regularExpression_->setObjectName(QStringLiteral("searchRegularExpression"));
  matchCase_ = new QCheckBox(QStringLiteral("Match &case"), this);
  wholeWord_ = new QCheckBox(QStringLiteral("&Whole word"), this);
  scope_ = new QComboBox(this);
  scope_->setObjectName(QStringLiteral("searchScope"));
  // Each item carries its SearchScopeKind as data; scopeKind and requestFromForm read it back.
  scope_->addItem(QStringLiteral("Project files"), int(SearchScopeKind::ProjectFiles));
  scope_->addItem(QStringLiteral("Program files"), int(SearchScopeKind::Program));
  scope_->setItemData(1, QStringLiteral("The main source and its includes"), Qt::ToolTipRole);
  scope_->addItem(QStringLiteral("Open documents"), int(SearchScopeKind::OpenDocuments));
  scope_->addItem(QStringLiteral("Folder"), int(SearchScopeKind::Folder));
  folder_ = new QLineEdit(this);
  folder_->setObjectName(QStringLiteral("searchFolder"));
  folder_->setPlaceholderText(QStringLiteral("Folder"));
  folder_->setMinimumWidth(160);
  chooseFolder_ = new QToolButton(this);
  chooseFolder_->setText(QStringLiteral("…"));
  chooseFolder_->setToolTip(QStringLiteral("Choose the folder"));
  namePatterns_ = new QLineEdit(QStringLiteral("*.prg *.inc"), this);
  namePatterns_->setObjectName(QStringLiteral("searchNamePatterns"));
  namePatterns_->setToolTip(QStringLiteral("File names to search, separated by spaces"));
  searchButton_ = new QPushButton(QStringLiteral("&Search"), this);
  stopButton_ = new QPushButton(QStringLiteral("S&top"), this);
  stopButton_->setEnabled(false);
  replaceWith_ = new QLineEdit(this);
  replaceWith_->setObjectName(QStringLiteral("replaceWith"));
  replaceWith_->setPlaceholderText(QStringLiteral("Replace with"));
  replaceButton_ = new QPushButton(QStringLiteral("&Replace..."), this);
  replaceButton_->setObjectName(QStringLiteral("replacePreview"));
  replaceButton_->setToolTip(QStringLiteral("Show every change first, each with a check box"));
  applyButton_ = new QPushButton(QStringLiteral("&Apply"), this);
  applyButton_->setObjectName(QStringLiteral("replaceApply"));
  cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("searchStatus"));

  results_ = new QTreeWidget(this);
  results_->setObjectName(QStringLiteral("searchResults"));
  results_->setHeaderHidden(true);
  results_->setColumnCount(1);
  results_->setUniformRowHeights(true);
  results_->setItemDelegate(new MatchLineDelegate(results_));
  results_->setRootIsDecorated(true);

  auto* firstRow = new QHBoxLayout;
  firstRow->addWidget(pattern_, 3);
  firstRow->addWidget(patternProblem_, 2);
  firstRow->addWidget(regularExpression_);
  firstRow->addWidget(matchCase_);
  firstRow->addWidget(wholeWord_);
  scope_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // The field is wide enough for three patterns like "*.prg *.inc *.xxx" plus 16 pixels.
  namePatterns_->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("*.prg *.inc *.xxx")) + 16);
  auto* secondRow = new QHBoxLayout;
  secondRow->addWidget(scope_);
  secondRow->addWidget(folder_, 3);
  secondRow->addWidget(chooseFolder_);
  secondRow->addWidget(namePatterns_, 1);
  secondRow->addStretch(1);
  secondRow->addWidget(searchButton_);
  secondRow->addWidget(stopButton_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(4);
  layout->addLayout(firstRow);
  layout->addLayout(secondRow);
  auto* thirdRow = new QHBoxLayout;
  thirdRow->addWidget(replaceWith_, 3);
  thirdRow->addWidget(replaceButton_);
  thirdRow->addWidget(applyButton_);
  thirdRow->addWidget(cancelButton_);
  thirdRow->addStretch(2);
  layout->addLayout(thirdRow);
  layout->addWidget(status_);
  layout->addWidget(results_, 1);

  const auto showFolderFields = [this] {
    const bool folder = SearchScopeKind(scope_->currentData().toInt()) == SearchScopeKind::Folder;
    folder_->setVisible(folder);
    chooseFolder_->setVisible(folder);
    namePatterns_->setVisible(folder);
  };
  // Called once so the folder fields start in the right state, and again on each scope change.
  showFolderFields();
  connect(scope_, &QComboBox::currentIndexChanged, this, showFolderFields);
  connect(chooseFolder_, &QToolButton::clicked, this, [this] {
    const QString chosen = QFileDialog::getExistingDirectory(this, QStringLiteral("Search in folder"), folder_->text());
    if (!chosen.isEmpty()) folder_->setText(chosen);
  });
  connect(pattern_, &QLineEdit::textChanged, this, &SearchPanel::checkPattern);
  connect(regularExpression_, &QCheckBox::toggled, this, &SearchPanel::checkPattern);
  connect(pattern_, &QLineEdit::returnPressed, this, &SearchPanel::startSearch);
  connect(searchButton_, &QPushButton::clicked, this, &SearchPanel::startSearch);
  connect(stopButton_, &QPushButton::clicked, this, &SearchPanel::stop);
  connect(replaceButton_, &QPushButton::clicked, this, &SearchPanel::previewReplace);
  connect(applyButton_, &QPushButton::clicked, this, &SearchPanel::applyReplace);
  connect(cancelButton_, &QPushButton::clicked, this, [this] { setPreviewing(false); });
  // Starts with Apply and Cancel hidden and only Replace... shown.
  setPreviewing(false);
  connect(results_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { activateItem(item); });
}

void SearchPanel::focusPattern(const QString& text) {
  if (!text.isEmpty()) pattern_->setText(text);
  pattern_->setFocus();
  pattern_->selectAll();
}

void SearchPanel::checkPattern() {
  QString problem;
  // Only a non-empty regular expression is checked. Otherwise the problem stays empty and the
  // label is hidden.
  if (regularExpression_->isChecked() && !pattern_->text().isEmpty())
    TextMatcher::compile({pattern_->text(), true}, &problem);
  patternProblem_->setText(problem);
  patternProblem_->setToolTip(problem);
  patternProblem_->setVisible(!problem.isEmpty());
}

SearchScopeKind SearchPanel::scopeKind() const { return SearchScopeKind(scope_->currentData().toInt()); }

void SearchPanel::setScopeKind(SearchScopeKind kind) { scope_->setCurrentIndex(scope_->findData(int(kind))); }

QString SearchPanel::problemText() const { return patternProblem_->text(); }

std::optional<SearchRequest> SearchPanel::requestFromForm() {
  SearchRequest request;
  request.query = {pattern_->text(), regularExpression_->isChecked(), matchCase_->isChecked(), wholeWord_->isChecked()};
  request.kind = SearchScopeKind(scope_->currentData().toInt());
  request.folder = folder_->text().trimmed();
  // Runs of spaces give no empty patterns: "*.prg  *.inc" becomes "*.prg" and "*.inc".
  request.namePatterns = namePatterns_->text().split(u' ', Qt::SkipEmptyParts);
  return request;
}

void SearchPanel::startSearch() {
  // A running search is ended first so its files do not mix with the new results.
  stop();
  const std::optional<SearchRequest> request = requestFromForm();
  QString problem;
  std::optional<TextMatcher> matcher = TextMatcher::compile(request->query, &problem);
  // The old results stay listed when the pattern does not compile.
  if (!matcher) {
    // The reason stays beside the field; nothing is searched.
    patternProblem_->setText(problem);
    patternProblem_->setVisible(true);
    return;
  }
  // Without a scope builder no scope is made, and the status shows whatever problem text there is.
  std::optional<SearchScope> scope = scopeBuilder_ ? scopeBuilder_(*request, &problem) : std::nullopt;
  clearResults();
  if (!scope) {
    status_->setText(problem);
    return;
  }
  // A title belongs only to lists given to showResults.
  title_.clear();
  search_ = std::make_unique<BackgroundSearch>(std::move(*scope), std::move(*matcher));
  // The signals are connected before start, so no file's result is missed.
  connect(search_.get(), &BackgroundSearch::fileDone, this, &SearchPanel::addFile);
  connect(search_.get(), &BackgroundSearch::finished, this, &SearchPanel::searchFinished);
  setRunning(true);
  search_->start();
  updateStatus();
}

void SearchPanel::stop() {
  if (!search_) return;
  // Set before the status is rebuilt, so the status ends with "(stopped)".
  stopped_ = true;
  // The search's thread ends at once; its last results are dropped with it.
  search_.reset();
  setRunning(false);
  updateStatus();
}

void SearchPanel::setRunning(bool running) {
  stopButton_->setEnabled(running);
  searchButton_->setEnabled(!running);
}

void SearchPanel::clearResults() {
  // The preview is ended while found_ still holds what the file rows' FoundRole indexes point at.
  // Clearing found_ first would leave those rows pointing past its end.
  setPreviewing(false);
  results_->clear();
  found_.clear();
  matches_ = files_ = skippedBinary_ = unreadable_ = 0;
  stopped_ = false;
}

void SearchPanel::addFile(const FileSearchResult& result) {
  // Binary and too-large files share one counter and get no row.
  if (result.skipped == SkipReason::Binary || result.skipped == SkipReason::TooLarge) {
    ++skippedBinary_;
    updateStatus();
    return;
  }
  auto* fileItem = new QTreeWidgetItem(results_);
  const QString name = QDir::toNativeSeparators(result.file);
  fileItem->setData(0, FileRole, result.file);
  fileItem->setToolTip(0, name);
  QFont bold = results_->font();
  bold.setBold(true);
  fileItem->setFont(0, bold);
  // An unreadable file gets a bold row with its reason, but no FoundRole and no children, so
  // preview and apply pass it by.
  if (result.skipped == SkipReason::Unreadable) {
    ++unreadable_;
    fileItem->setText(0, QStringLiteral("%1: %2").arg(name, result.problem));
    updateStatus();
    return;
  }
  ++files_;
  matches_ += result.matches.size();
  fileItem->setText(0, QStringLiteral("%1 (%2)").arg(name).arg(result.matches.size()));
  // The index is taken before the append, so it names this result's place in found_.
  fileItem->setData(0, FoundRole, int(found_.size()));
  found_.append(result);
  // Children are added in the order of result.matches. Preview and apply map child k to match k.
  for (const SearchMatch& match : result.matches) {
    auto* item = new QTreeWidgetItem(fileItem);
    showMatch(item, match, nullptr);
    item->setData(0, FileRole, result.file);
    item->setData(0, LineRole, match.line);
    item->setData(0, ColumnRole, qlonglong(match.column));
    item->setData(0, LengthRole, qlonglong(match.length));
  }
  if (result.capped) {
    // The note has no LineRole, so matchItems and activateItem skip it. It sits after the match
    // children, so the k < matches.size() bound in preview and apply never reaches it.
    auto* note = new QTreeWidgetItem(fileItem);
    note->setText(0, QStringLiteral("Only the first %1 matches of this file are listed.").arg(result.matches.size()));
    QFont italic = results_->font();
    italic.setItalic(true);
    note->setFont(0, italic);
  }
  fileItem->setExpanded(true);
  updateStatus();
}

void SearchPanel::searchFinished(const SearchSummary& summary) {
  // Deleted later: this runs inside the search's own signal.
  search_.release()->deleteLater();
  setRunning(false);
  updateStatus();
  // This is appended after updateStatus because updateStatus rewrites the whole status.
  if (summary.capped)
    status_->setText(status_->text() + QStringLiteral(" (the search ended at %1 matches)").arg(summary.matches));
}

// Lists results made elsewhere as if a search had produced them. A title such as "T" makes the
// status read "T: 3 matches in 2 files".
void SearchPanel::showResults(const QString& title, const QList<FileSearchResult>& results) {
  stop();
  clearResults();
  title_ = title;
  for (const FileSearchResult& result : results) addFile(result);
  updateStatus();
}

QString SearchPanel::statusText() const { return status_->text(); }

void SearchPanel::updateStatus() {
  // While a search runs, zero matches read "0 matches in 0 files" rather than "No matches". A
  // running search with one match in two files and one skipped file reads "Searching… 1 match in 2
  // files, 1 binary or large file skipped".
  QString text = matches_ == 0 && !isSearching() ? QStringLiteral("No matches")
                                                 : QStringLiteral("%1 in %2").arg(countText(matches_, "match", "matches"),
                                                                                  countText(files_, "file", "files"));
  if (!title_.isEmpty()) text = title_ + QStringLiteral(": ") + text;
  if (skippedBinary_ > 0) text += QStringLiteral(", %1 skipped").arg(countText(skippedBinary_, "binary or large file", "binary or large files"));
  if (unreadable_ > 0) text += QStringLiteral(", %1").arg(countText(unreadable_, "file unreadable", "files unreadable"));
  if (isSearching()) text = QStringLiteral("Searching… ") + text;
  if (stopped_) text += QStringLiteral(" (stopped)");
  status_->setText(text);
}

QList<QTreeWidgetItem*> SearchPanel::matchItems() const {
  QList<QTreeWidgetItem*> items;
  for (int i = 0; i < results_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* file = results_->topLevelItem(i);
    for (int k = 0; k < file->childCount(); ++k)
      if (file->child(k)->data(0, LineRole).isValid()) items << file->child(k);
  }
  return items;
}

bool SearchPanel::nextMatch() { return stepMatch(1); }
bool SearchPanel::previousMatch() { return stepMatch(-1); }

bool SearchPanel::stepMatch(int direction) {
  const QList<QTreeWidgetItem*> items = matchItems();
  if (items.isEmpty()) return false;
  const qsizetype current = items.indexOf(results_->currentItem());
  qsizetype next;
  // From a file row, or with no current item, the step starts at the first or the last match.
  if (current < 0)
    next = direction > 0 ? 0 : items.size() - 1;
  else
    next = (current + direction + items.size()) % items.size();
  results_->setCurrentItem(items.at(next));
  results_->scrollToItem(items.at(next));
  activateItem(items.at(next));
  return true;
}

void SearchPanel::activateItem(QTreeWidgetItem* item) {
  // File rows, notes and failure rows carry no line and activate nothing.
  if (!item || !item->data(0, LineRole).isValid()) return;
  emit matchActivated(item->data(0, FileRole).toString(), item->data(0, LineRole).toInt(),
                      item->data(0, ColumnRole).toLongLong(), item->data(0, LengthRole).toLongLong());
}

// A match row shows its line; in a replace's preview, the line as it will be.
void SearchPanel::showMatch(QTreeWidgetItem* item, const SearchMatch& match, const QString* replaceWith) {
  ShownLine shown = shownLine(match);
  qsizetype length = match.length;
  if (replaceWith) {
    // In a preview the match is replaced in the shown text, and the mark then covers the
    // replacement's length.
    shown.text.replace(shown.matchStart, match.length, *replaceWith);
    length = replaceWith->size();
  }
  item->setText(0, shown.text);
  // Lines are counted from 0 in a match but shown from 1.
  item->setData(0, MatchLineDelegate::LineNumberRole, match.line + 1);
  item->setData(0, MatchLineDelegate::MatchStartRole, int(shown.matchStart));
  item->setData(0, MatchLineDelegate::MatchLengthRole, int(length));
}

void SearchPanel::setPreviewing(bool previewing) {
  previewing_ = previewing;
  applyButton_->setVisible(previewing);
  cancelButton_->setVisible(previewing);
  replaceButton_->setVisible(!previewing);
  for (int i = 0; i < results_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* fileItem = results_->topLevelItem(i);
    const QVariant foundAt = fileItem->data(0, FoundRole);
    if (!foundAt.isValid()) continue;
    const FileSearchResult& result = found_.at(foundAt.toInt());
    // The replacement is read when the preview starts; later edits to the field do not change the
    // preview.
    const QString replaceWith = replaceWith_->text();
    if (previewing) {
      // Auto-tristate lets a file's box follow its children: partly checked when only some matches
      // are.
      fileItem->setFlags(fileItem->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
      fileItem->setCheckState(0, Qt::Checked);
    } else {
      // Clearing the check-state data removes the check box itself, not just its tick.
      fileItem->setData(0, Qt::CheckStateRole, QVariant());
    }
    for (int k = 0; k < fileItem->childCount() && k < result.matches.size(); ++k) {
      QTreeWidgetItem* item = fileItem->child(k);
      showMatch(item, result.matches.at(k), previewing ? &replaceWith : nullptr);
      if (previewing) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Checked);
      } else {
        item->setData(0, Qt::CheckStateRole, QVariant());
      }
    }
  }
}

void SearchPanel::previewReplace() {
  // A preview needs a finished list with at least one found file.
  if (isSearching() || found_.isEmpty()) return;
  setPreviewing(true);
  status_->setText(QStringLiteral("Check the changes to make, then Apply."));
}

void SearchPanel::applyReplace() {
  if (!previewing_) return;
  QList<FileReplacement> changes;
  for (int i = 0; i < results_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* fileItem = results_->topLevelItem(i);
    const QVariant foundAt = fileItem->data(0, FoundRole);
    if (!foundAt.isValid()) continue;
    const FileSearchResult& result = found_.at(foundAt.toInt());
    // Each file's change starts from the contents kept with its result and gathers only the
    // matches still checked.
    FileReplacement change{result.file, {}, replaceWith_->text(), result.contents};
    for (int k = 0; k < fileItem->childCount() && k < result.matches.size(); ++k)
      if (fileItem->child(k)->checkState(0) == Qt::Checked) change.matches << result.matches.at(k);
    // Files with every match unchecked are left out of the request.
    if (!change.matches.isEmpty()) changes << change;
  }
  // The list no longer matches the files once they change.
  clearResults();
  // changes is a local list, so it outlives the clearing just above.
  emit replaceRequested(changes);
}

void SearchPanel::replaceDone(int replaced, int files, const QStringList& failures) {
  // For example: "Replaced 3 matches in 2 files; 1 file not changed".
  QString text = QStringLiteral("Replaced %1 in %2").arg(countText(replaced, "match", "matches"), countText(files, "file", "files"));
  if (!failures.isEmpty()) text += QStringLiteral("; %1 not changed").arg(countText(failures.size(), "file", "files"));
  status_->setText(text);
  for (const QString& failure : failures) {
    // Each failure gets a row with no roles, so it cannot be activated or stepped to.
    auto* item = new QTreeWidgetItem(results_);
    item->setText(0, failure);
    item->setToolTip(0, failure);
  }
}
