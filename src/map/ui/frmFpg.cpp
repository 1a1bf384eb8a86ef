/*
 * Shows an FPG collection as a filterable, sortable thumbnail grid beside a zoomable view of one
 * graphic. The grid shows a QSortFilterProxyModel over an FpgGraphicsModel built at open. A change
 * of current row leads to showGraphic, which loads that graphic's pixels and control points into
 * the MapViewport through display_, sets the caption and republishes the panel rows. shown_ holds
 * the collection place of the graphic on show. fitsZoom_ keeps the zoom fitted to the view until
 * the user's first zoom, refitting on each graphic and each resize of the viewport.
 */
#include "map/ui/frmFpg.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QVBoxLayout>

#include "map/ui/BusyPointer.h"
#include "map/ui/FpgGraphicsModel.h"
#include "map/ui/FpgThumbnailDelegate.h"
#include "map/ui/MapViewport.h"
#include "map/ui/MapZoom.h"
#include "map/ui/ProblemsBar.h"
#include "props/ui/frmProperties.h"

// Members are built in their declaration order, so view_ exists before display_ binds to it.
frmFpg::frmFpg(frmProperties* propertySheet, QWidget* parent)
    : DocumentWindow(parent),
      propertySheet_(propertySheet),
      problems_(new ProblemsBar(this)),
      filter_(new QLineEdit(this)),
      order_(new QComboBox(this)),
      grid_(new QListView(this)),
      proxy_(new QSortFilterProxyModel(this)),
      caption_(new QLabel(this)),
      view_(new MapViewport(this)),
      display_(*view_) {
  setObjectName(QStringLiteral("frmFpg"));
  setWindowTitle(QStringLiteral("FPG"));
  buildLayout();
  // Filtering matches the model's filter text without regard to case; sorting by column 0 compares
  // codes.
  proxy_->setFilterRole(FpgGraphicsModel::FilterTextRole);
  proxy_->setFilterCaseSensitivity(Qt::CaseInsensitive);
  proxy_->setSortRole(FpgGraphicsModel::CodeRole);
  grid_->setModel(proxy_);
  // This is connected after setModel, because setting a model gives the view a new selection
  // model.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, &frmFpg::onCurrentChanged);
  connect(filter_, &QLineEdit::textChanged, this, &frmFpg::onFilterChanged);
  connect(order_, &QComboBox::currentIndexChanged, this,
          [this](int choice) { setOrder(choice == 1 ? Order::Code : Order::File); });
  // Resizes of the viewport reach eventFilter, which refits the zoom.
  view_->viewport()->installEventFilter(this);
  connect(view_, &MapViewport::zoomRequested, this, &frmFpg::ZoomMap);
  connect(view_, &MapViewport::transparencyToggleRequested, this, &frmFpg::switchTransparency);
  // The filter box keeps its own Ctrl+C for the text selected in it.
  auto* copy = new QShortcut(QKeySequence::Copy, this, this, &frmFpg::copySelectedCode);
  copy->setContext(Qt::WidgetWithChildrenShortcut);
}

frmFpg::~frmFpg() = default;

void frmFpg::buildLayout() {
  filter_->setObjectName(QStringLiteral("txtFilter"));
  filter_->setPlaceholderText(QStringLiteral("Filter by code or text"));
  filter_->setClearButtonEnabled(true);
  order_->setObjectName(QStringLiteral("cboOrder"));
  order_->addItems({QStringLiteral("File order"), QStringLiteral("By code")});
  order_->setToolTip(QStringLiteral("Order of the graphics"));

  grid_->setObjectName(QStringLiteral("lstGraphics"));
  grid_->setViewMode(QListView::IconMode);
  grid_->setMovement(QListView::Static);
  grid_->setResizeMode(QListView::Adjust);
  grid_->setWrapping(true);
  grid_->setUniformItemSizes(true);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setItemDelegate(new FpgThumbnailDelegate(grid_));
  // Every cell takes the delegate's size for the current font, matching the uniform item sizes.
  grid_->setGridSize(FpgThumbnailDelegate::cellSize(grid_->fontMetrics()));
  grid_->setSpacing(0);

  caption_->setObjectName(QStringLiteral("lblGraphic"));
  caption_->setTextFormat(Qt::PlainText);
  caption_->setMargin(4);
  view_->setFrameShape(QFrame::StyledPanel);

  auto* left = new QWidget(this);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(4, 4, 0, 4);
  auto* tools = new QHBoxLayout;
  tools->addWidget(filter_, 1);
  tools->addWidget(order_);
  leftLayout->addLayout(tools);
  leftLayout->addWidget(grid_, 1);

  auto* right = new QWidget(this);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 4, 4, 4);
  rightLayout->setSpacing(2);
  rightLayout->addWidget(caption_);
  rightLayout->addWidget(view_, 1);

  auto* splitter = new QSplitter(Qt::Horizontal, this);
  splitter->setObjectName(QStringLiteral("splGraphics"));
  splitter->addWidget(left);
  splitter->addWidget(right);
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 1);
  splitter->setChildrenCollapsible(false);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(problems_);
  layout->addWidget(splitter, 1);
}

bool frmFpg::open(const QString& path) {
  const BusyPointer busy;
  collection_ = FpgCollection::read(path);
  if (!collection_.isOpen()) return false;
  model_ = new FpgGraphicsModel(collection_, this);
  proxy_->setSourceModel(model_);
  problems_->showProblems(path, collection_.problems());
  // Setting the first row current emits currentChanged, which shows that graphic. With no rows
  // nothing fires, so the empty view is shown directly.
  if (proxy_->rowCount() > 0)
    grid_->setCurrentIndex(proxy_->index(0, 0));
  else
    showGraphic(std::nullopt);
  return true;
}

void frmFpg::onCurrentChanged() {
  const QModelIndex current = grid_->currentIndex();
  if (!current.isValid()) return;
  // IndexRole turns a grid row, in any order or filter, into the graphic's place in the
  // collection.
  const auto index = static_cast<std::size_t>(current.data(FpgGraphicsModel::IndexRole).toInt());
  // The same graphic is not reloaded, for example when onFilterChanged calls here after keeping
  // the current row.
  if (index != shown_) showGraphic(index);
}

// The graphic shown stays when the filter keeps it; otherwise the first
// match shows at once, so typing a code is enough to see it.
void frmFpg::onFilterChanged() {
  const std::optional<std::size_t> before = shown_;
  {
    // With the selection model quiet, rows dropped by the filter do not briefly show an in-between
    // graphic.
    const QSignalBlocker quiet(grid_->selectionModel());
    proxy_->setFilterFixedString(filter_->text().trimmed());
  }
  // The shown graphic stays current if it still passes the filter, mapped from its collection
  // place to its new row.
  QModelIndex keep = before ? proxy_->mapFromSource(model_->index(static_cast<int>(*before), 0)) : QModelIndex();
  if (!keep.isValid() && proxy_->rowCount() > 0) keep = proxy_->index(0, 0);
  if (!keep.isValid()) {
    showGraphic(std::nullopt);
    // This is set after showGraphic, which would otherwise overwrite the caption.
    caption_->setText(QStringLiteral("No graphic matches \u201C%1\u201D").arg(filter_->text().trimmed()));
    return;
  }
  grid_->setCurrentIndex(keep);
  // It is called directly because setCurrentIndex emits nothing when the row already became
  // current while signals were blocked.
  onCurrentChanged();
}

void frmFpg::showGraphic(std::optional<std::size_t> index) {
  shown_ = index;
  shownPixels_.clear();
  std::vector<MapMarker> markers;
  MapPicture picture;
  if (index) {
    const FpgGraphic& graphic = collection_.graphics()[*index];
    shownPixels_ = collection_.pixels(*index);
    // The picture points into shownPixels_, so the pixels stay in this member for as long as the
    // graphic is on show. A graphic without pixels shows an empty picture.
    if (!shownPixels_.empty()) picture = {&shownPixels_, graphic.width, graphic.height};
    const std::vector<FpgControlPoint> points = collection_.controlPoints(*index);
    for (std::size_t i = 0; i < points.size(); ++i)
      if (points[i].isDefined()) markers.push_back({static_cast<int>(i), QPoint(points[i].x, points[i].y)});
    const QString description = collection_.description(*index);
    // For example, code 7, description tree and a size of 32 × 48 give "7  tree   32 × 48"; an
    // empty description adds nothing.
    caption_->setText(QStringLiteral("%1%2   %3 × %4")
                          .arg(graphic.code)
                          .arg(description.isEmpty() ? QString() : QStringLiteral("  ") + description)
                          .arg(graphic.width)
                          .arg(graphic.height));
  } else {
    caption_->setText(collection_.count() == 0 ? QStringLiteral("This collection holds no graphics") : QString());
  }
  view_->setMarkers(std::move(markers));
  // The zoom is fitted before show, so the first paint already uses the fitting zoom; fitZoom
  // reads the shown_ set above.
  if (fitsZoom_) fitZoom();
  display_.show(picture);
  // Only the window whose rows the panel currently shows republishes, so a graphic change here
  // leaves another window's rows alone.
  if (propertySheet_ && isPublisher()) publishProperties(*propertySheet_);
}

void frmFpg::selectGraphic(std::size_t index) {
  if (index >= collection_.count()) return;
  QModelIndex row = proxy_->mapFromSource(model_->index(static_cast<int>(index), 0));
  if (!row.isValid()) {
    // Clearing the filter runs onFilterChanged, after which the graphic has a row again.
    filter_->clear();
    row = proxy_->mapFromSource(model_->index(static_cast<int>(index), 0));
  }
  grid_->setCurrentIndex(row);
  grid_->scrollTo(row);
}

void frmFpg::setFilterText(const QString& text) { filter_->setText(text); }

void frmFpg::setOrder(Order order) {
  const QSignalBlocker quiet(order_);
  // The combo box is kept quiet so that this does not call setOrder again through its signal.
  order_->setCurrentIndex(order == Order::Code ? 1 : 0);
  // Column -1 gives the file order back; codes sort stably.
  proxy_->sort(order == Order::Code ? 0 : -1, Qt::AscendingOrder);
  if (grid_->currentIndex().isValid()) grid_->scrollTo(grid_->currentIndex());
}

std::vector<std::size_t> frmFpg::gridOrder() const {
  std::vector<std::size_t> order;
  for (int row = 0; row < proxy_->rowCount(); ++row)
    order.push_back(static_cast<std::size_t>(proxy_->index(row, 0).data(FpgGraphicsModel::IndexRole).toInt()));
  return order;
}

void frmFpg::copySelectedCode() {
  if (!shown_) return;
  QApplication::clipboard()->setText(QString::number(collection_.graphics()[*shown_].code));
}

void frmFpg::ZoomMap(float increment) {
  // From the user's first zoom on, later graphics and resizes keep this zoom.
  fitsZoom_ = false;
  display_.zoomBy(increment);
}

void frmFpg::fitZoom() {
  if (!shown_) return;
  const FpgGraphic& graphic = collection_.graphics()[*shown_];
  const QSize area = view_->viewport()->size();
  // For example, a 100 × 50 graphic in a 450 × 300 viewport shows at zoom 4.
  display_.setZoom(mapzoom::fitting(graphic.width, graphic.height, area.width(), area.height()));
}

// The view gets its size once the window is laid out and again whenever it
// is resized: a fitting zoom follows.
bool frmFpg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_->viewport() && event->type() == QEvent::Resize && fitsZoom_ && shown_) {
    const float before = display_.zoom();
    fitZoom();
    // A repaint is forced only when the fit changed, so a resize within the same whole zoom forces
    // none.
    if (display_.zoom() != before) display_.repaint();
  }
  return DocumentWindow::eventFilter(watched, event);
}

void frmFpg::switchTransparency() {
  display_.setTransparent(!display_.transparent());
  display_.repaint();
}
