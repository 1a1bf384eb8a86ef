#pragma once

#include <QTextStream>
#include <cstdint>
#include <optional>
#include <vector>

#include "CliCommand.h"
#include "commands/PngFile.h"

// What the picture commands (map png, fpg png) share: the picture drawn as
// the IDE's view draws it, the --zoom option and the PNG file.
namespace pictureimage {

// 5-5-5 pixels (index y × width + x) at zoom 1: each 5-bit component c
// becomes (c << 3) | (c >> 2); with `transparent` colour 0 is fully transparent.
ArgbPicture of555(const std::vector<std::uint16_t>& pixels, int width, int height, bool transparent);
// Scaled by `zoom`, nearest neighbour, at least one pixel each way.
ArgbPicture zoomed(const ArgbPicture& picture, float zoom);
// The --zoom value, 1 when absent; nothing after printing a usage error.
std::optional<float> zoomOption(const CliArguments& arguments, const QString& path, QTextStream& err);
// Writes `picture` as a PNG, whole or not at all; false after saying why on `err`.
bool writePng(const ArgbPicture& picture, const QString& out, QTextStream& err);

inline const QString kZoomOption = QStringLiteral("--zoom");
inline const QString kTransparentFlag = QStringLiteral("--transparent");

}  // namespace pictureimage
