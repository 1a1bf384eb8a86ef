#pragma once

#include <QPointer>
#include <optional>
#include <vector>

#include "base/ui/DocumentWindow.h"
#include "map/FpgCollection.h"
#include "map/ui/MapDisplay.h"
#include "map/ui/PictureDocument.h"

class FpgGraphicsModel;
class MapViewport;
class ProblemsBar;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QSortFilterProxyModel;
class frmProperties;

// An FPG collection document: a grid of thumbnails with code and
// description (file order or by code, narrowed by a filter box) beside a
// large view of the selected graphic with its control points marked. The
// map toolbar zooms the large view and switches its transparency; the
// selected graphic's numbers fill the Properties panel, read-only; Ctrl+C
// copies its code. Problems of a damaged file show in a bar at the top
// while its whole graphics stay usable.
class frmFpg : public DocumentWindow, public PictureDocument {
  Q_OBJECT
 public:
  enum class Order { File, Code };

  // The panel must outlive the window; it may be none.
  explicit frmFpg(frmProperties* propertySheet, QWidget* parent = nullptr);
  ~frmFpg() override;

  // Reads the collection and shows its first graphic; false when nothing
  // could be read, with loadError() saying why.
  bool open(const QString& path);
  QString loadError() const { return collection_.error(); }
  const FpgCollection& collection() const { return collection_; }

  // The graphic shown large (its place in the collection).
  std::optional<std::size_t> shownGraphic() const { return shown_; }
  // Selects a graphic in the grid, clearing a filter that hides it.
  void selectGraphic(std::size_t index);
  void setFilterText(const QString& text);
  void setOrder(Order order);
  // The graphics in the grid, top to bottom (places in the collection).
  std::vector<std::size_t> gridOrder() const;
  // Puts the selected graphic's code on the clipboard as text.
  void copySelectedCode();

  // Until the user zooms, each graphic shows at the largest whole zoom (up
  // to 8) that fits the view; the first zoom of the user's is kept after.
  void ZoomMap(float increment) override;
  void switchTransparency() override;
  void activated() override;
  float sizeIndex() const { return display_.zoom(); }
  bool transparent() const { return display_.transparent(); }

  QListView* grid() const { return grid_; }
  const FpgGraphicsModel* graphicsModel() const { return model_; }
  MapViewport* viewport() const { return view_; }
  ProblemsBar* problemsBar() const { return problems_; }
  QLineEdit* filterBox() const { return filter_; }
  QLabel* caption() const { return caption_; }

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void buildLayout();
  void fitZoom();
  void onCurrentChanged();
  void onFilterChanged();
  void showGraphic(std::optional<std::size_t> index);
  bool isPublisher() const;
  void publishProperties(frmProperties& sheet);

  FpgCollection collection_;
  QPointer<frmProperties> propertySheet_;
  ProblemsBar* problems_;
  QLineEdit* filter_;
  QComboBox* order_;
  QListView* grid_;
  FpgGraphicsModel* model_ = nullptr;
  QSortFilterProxyModel* proxy_;
  QLabel* caption_;
  MapViewport* view_;
  MapDisplay display_;
  bool fitsZoom_ = true;
  std::optional<std::size_t> shown_;
  std::vector<std::uint16_t> shownPixels_;
};
