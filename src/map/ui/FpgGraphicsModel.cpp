/*
 * Serves a collection's graphics as a flat list, one row for each graphic in collection order,
 * with extra roles for code, description, filter text and index. Thumbnails are built only when
 * DecorationRole is first asked for a row. Each one is sampled to the size from thumbnailSize,
 * converted to ARGB and stored in a QCache keyed by row, which holds 1024 entries because every
 * insert costs 1. drawn_ counts each thumbnail that had to be built rather than taken from the
 * cache.
 */
#include "map/ui/FpgGraphicsModel.h"

#include <algorithm>

#include "map/ColourTables.h"
#include "map/FpgCollection.h"

namespace {

// About 16 MB of thumbnails: far more than a window shows at once.
constexpr int kCachedThumbnails = 1024;

}  // namespace

FpgGraphicsModel::FpgGraphicsModel(const FpgCollection& collection, QObject* parent)
    : QAbstractListModel(parent), collection_(collection), thumbnails_(kCachedThumbnails) {}

int FpgGraphicsModel::rowCount(const QModelIndex& parent) const {
  // A flat list: child rows under a valid parent are always zero.
  return parent.isValid() ? 0 : static_cast<int>(collection_.count());
}

QVariant FpgGraphicsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const auto row = static_cast<std::size_t>(index.row());
  const FpgGraphic& graphic = collection_.graphics()[row];
  switch (role) {
    case Qt::DisplayRole:
      return QString::number(graphic.code);
    case CodeRole:
      return graphic.code;
    case DescriptionRole:
      return collection_.description(row);
    case FilterTextRole:
      // The fields are separated by newlines, so a filter pattern cannot match across the join of
      // two fields.
      return QString::number(graphic.code) + '\n' + collection_.description(row) + '\n' + collection_.fileName(row);
    case IndexRole:
      return index.row();
    case Qt::DecorationRole:
      return thumbnail(index.row());
    case Qt::ToolTipRole: {
      const QString description = collection_.description(row);
      return QStringLiteral("%1%2\n%3 × %4")
          .arg(graphic.code)
          .arg(description.isEmpty() ? QString() : QStringLiteral(": ") + description)
          .arg(graphic.width)
          .arg(graphic.height);
    }
    default:
      return {};
  }
}

QSize FpgGraphicsModel::thumbnailSize(int width, int height) {
  // A graphic with no area gets an empty size, and thumbnail then stores a null image for it.
  if (width <= 0 || height <= 0) return {};
  const int longest = std::max(width, height);
  if (longest <= kThumbnailSide) {
    // Small graphics grow by a whole step. For example, 20×10 gives a step of 3 and a 60×30
    // thumbnail.
    const int step = kThumbnailSide / longest;
    return {width * step, height * step};
  }
  const auto scaled = [longest](int side) {
    // The product is worked out in long long, so very wide sides cannot overflow int. For example,
    // 100×50 becomes 64×32.
    return std::max(1, static_cast<int>(static_cast<long long>(side) * kThumbnailSide / longest));
  };
  return {scaled(width), scaled(height)};
}

QImage FpgGraphicsModel::thumbnail(int row) const {
  if (const QImage* cached = thumbnails_.object(row)) return *cached;
  const FpgGraphic& graphic = collection_.graphics()[static_cast<std::size_t>(row)];
  const QSize size = thumbnailSize(graphic.width, graphic.height);
  QImage image;
  const std::vector<std::uint16_t> pixels =
      size.isEmpty() ? std::vector<std::uint16_t>() : collection_.sampledPixels(static_cast<std::size_t>(row), size.width(), size.height());
  if (!pixels.empty()) {
    image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      const std::uint16_t* source = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width());
      for (int x = 0; x < size.width(); ++x) line[x] = source[x] == 0 ? 0 : argbOf555(source[x]);
    }
  }
  ++drawn_;
  // Null images are cached too, so a graphic that cannot be drawn is not sampled again while its
  // entry stays in the cache.
  thumbnails_.insert(row, new QImage(image));
  return image;
}
