#include "commands/PictureImage.h"

#include <algorithm>
#include <cmath>

#include "map/ColourTables.h"

namespace pictureimage {

namespace {

// The map view's zoom limits.
constexpr float kMinZoom = 0.1f;
constexpr float kMaxZoom = 8.0f;

}  // namespace

QImage of555(const std::vector<std::uint16_t>& pixels, int width, int height, bool transparent) {
  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const std::uint16_t colour = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x];
      line[x] = transparent && colour == 0 ? 0 : argbOf555(colour);
    }
  }
  return image;
}

QImage zoomed(const QImage& image, float zoom) {
  if (zoom == 1.0f) return image;
  const int width = std::max(1, static_cast<int>(std::lround(image.width() * zoom)));
  const int height = std::max(1, static_cast<int>(std::lround(image.height() * zoom)));
  return image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

std::optional<float> zoomOption(const CliArguments& arguments, const QString& path, QTextStream& err) {
  if (!arguments.values.contains(kZoomOption)) return 1.0f;
  bool ok = false;
  const float zoom = arguments.values.value(kZoomOption).toFloat(&ok);
  if (ok && zoom >= kMinZoom && zoom <= kMaxZoom) return zoom;
  usageError(path, QStringLiteral("--zoom takes a number from 0.1 to 8"), err);
  return std::nullopt;
}

bool writePng(const QImage& image, const QString& out, QTextStream& err) {
  if (!image.isNull() && image.save(out, "PNG")) return true;
  err << out << ": the PNG image could not be written\n";
  return false;
}

}  // namespace pictureimage
