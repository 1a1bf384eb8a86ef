/*
 * Implements the picture steps the png commands chain together: of555 turns 5-5-5 pixels into
 * ARGB, zoomed scales the result nearest-neighbour, and writePng encodes it with encodePng and
 * saves it. zoomOption reads --zoom and keeps it within the map view's limits, printing a usage
 * error otherwise.
 */
#include "commands/PictureImage.h"

#include <algorithm>
#include <cmath>

#include <QSaveFile>

#include "map/ColourTables.h"

namespace pictureimage {

namespace {

// The map view's zoom limits.
constexpr float kMinZoom = 0.1f;
constexpr float kMaxZoom = 8.0f;

}  // namespace

ArgbPicture of555(const std::vector<std::uint16_t>& pixels, int width, int height, bool transparent) {
  // The buffer is sized from width × height, not from `pixels`. Only the shorter of the two is
  // copied, so missing pixels stay 0 (transparent black) and extra ones are ignored.
  ArgbPicture picture{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  for (std::size_t i = 0; i < std::min(pixels.size(), picture.pixels.size()); ++i)
    picture.pixels[i] = transparent && pixels[i] == 0 ? 0 : argbOf555(pixels[i]);
  return picture;
}

// Nearest neighbour: each target pixel takes the source pixel under its centre.
ArgbPicture zoomed(const ArgbPicture& picture, float zoom) {
  // Zoom 1 returns an unchanged copy and skips the resampling.
  if (zoom == 1.0f) return picture;
  ArgbPicture out;
  // Rounded sizes are clamped to at least 1: width 3 at zoom 0.1 gives lround(0.3) = 0, which
  // becomes 1.
  out.width = std::max(1, static_cast<int>(std::lround(picture.width * zoom)));
  out.height = std::max(1, static_cast<int>(std::lround(picture.height * zoom)));
  out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
  const auto source = [](int target, int targetSize, int sourceSize) {
    // Maps a target pixel's centre back to the source. With 3 source and 6 target pixels, target 0
    // gives 0.5×3/6 = 0.25 → 0, and target 5 gives 5.5×3/6 = 2.75 → 2. The min keeps the index
    // below sourceSize.
    return std::min(sourceSize - 1, static_cast<int>((static_cast<double>(target) + 0.5) * sourceSize / targetSize));
  };
  for (int y = 0; y < out.height; ++y) {
    const std::size_t row = static_cast<std::size_t>(source(y, out.height, picture.height)) * picture.width;
    for (int x = 0; x < out.width; ++x)
      out.pixels[static_cast<std::size_t>(y) * out.width + x] = picture.pixels[row + source(x, out.width, picture.width)];
  }
  return out;
}

std::optional<float> zoomOption(const CliArguments& arguments, const QString& path, QTextStream& err) {
  // An absent --zoom means no scaling.
  if (!arguments.values.contains(kZoomOption)) return 1.0f;
  bool ok = false;
  const float zoom = arguments.values.value(kZoomOption).toFloat(&ok);
  // Both bounds are inclusive, so 0.1 and 8 pass; unparsable text fails through `ok`.
  if (ok && zoom >= kMinZoom && zoom <= kMaxZoom) return zoom;
  usageError(path, QStringLiteral("--zoom takes a number from 0.1 to 8"), err);
  return std::nullopt;
}

bool writePng(const ArgbPicture& picture, const QString& out, QTextStream& err) {
  const QByteArray png = encodePng(picture);
  QSaveFile file(out);
  // An empty encoding skips opening the file. QSaveFile replaces the target only on commit, so a
  // failed write leaves an existing file untouched.
  if (!png.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(png) == png.size() && file.commit()) return true;
  err << out << ": the PNG image could not be written\n";
  return false;
}

}  // namespace pictureimage
