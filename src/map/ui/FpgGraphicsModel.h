#pragma once

#include <QAbstractListModel>
#include <QCache>
#include <QImage>

class FpgCollection;

// The graphics of a collection in file order, one row each, for the
// thumbnail grid. A thumbnail is drawn when the view first asks for it (only
// the rows in sight are asked) and kept in a bounded cache.
class FpgGraphicsModel : public QAbstractListModel {
  Q_OBJECT
 public:
  enum Role {
    CodeRole = Qt::UserRole + 1,  // the code, an int
    DescriptionRole,              // the description text
    FilterTextRole,               // code, description and file name, for the filter box
    IndexRole,                    // the graphic's place in the collection
  };
  // The box a thumbnail fits in.
  static constexpr int kThumbnailSide = 64;

  // The collection must outlive the model.
  explicit FpgGraphicsModel(const FpgCollection& collection, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // The size a graphic's thumbnail is drawn at: the graphic scaled to fit
  // the box, by whole steps when it is smaller, never below one pixel.
  static QSize thumbnailSize(int width, int height);
  // Colour 0 is transparent in the thumbnail, as in the view.
  QImage thumbnail(int row) const;
  // How many thumbnails have been drawn so far.
  int thumbnailsDrawn() const { return drawn_; }

 private:
  const FpgCollection& collection_;
  mutable QCache<int, QImage> thumbnails_;
  mutable int drawn_ = 0;
};
