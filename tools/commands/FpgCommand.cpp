/*
 * Makes the fpg command group with two subcommands over an FPG collection read the IDE's way. list
 * prints every graphic in file order, as tab-separated text or as one JSON array. png looks up one
 * graphic by code, turns its 16-bit pixels into an ARGB picture, can zoom it, and writes a PNG.
 * Both use readCollection, which prints each problem of a damaged file but still returns what
 * could be read.
 */
#include "commands/FpgCommand.h"

#include <QDir>
#include <QFileInfo>

#include "Json.h"
#include "commands/PictureImage.h"
#include "map/FpgCollection.h"

namespace {

const QString kJsonFlag = QStringLiteral("--json");
using pictureimage::kTransparentFlag;
using pictureimage::kZoomOption;

// Reads as the IDE does. Nothing readable: the IDE's message and nothing
// back. Otherwise each problem the IDE's window shows goes to standard error
// as "path: problem", and the whole graphics are there to use.
std::optional<FpgCollection> readCollection(const QString& argument, QTextStream& err) {
  // Cleaning the path makes error lines name the file in one form, whatever form was typed.
  const QString path = QDir::cleanPath(QFileInfo(argument).absoluteFilePath());
  FpgCollection collection = FpgCollection::read(path);
  // Only a file that cannot be opened fails. The problems printed below are warnings, and the
  // collection is still returned.
  if (!collection.isOpen()) {
    err << path << ": " << collection.error() << '\n';
    return std::nullopt;
  }
  for (const QString& problem : collection.problems()) err << path << ": " << problem << '\n';
  return collection;
}

QString graphicAsJson(const FpgCollection& collection, std::size_t index) {
  const FpgGraphic& graphic = collection.graphics()[index];
  QStringList points;
  for (const FpgControlPoint& point : collection.controlPoints(index))
    points << json::array({json::number(point.x), json::number(point.y)});
  // The members appear in this order, because json::object keeps the order of the list.
  return json::object({{"code", json::number(graphic.code)},
                       {"description", json::string(collection.description(index))},
                       {"fileName", json::string(collection.fileName(index))},
                       {"width", json::number(graphic.width)},
                       {"height", json::number(graphic.height)},
                       {"depth", json::number(collection.depth())},
                       {"controlPoints", json::array(points)}});
}

// Texts from the file may hold tabs or line breaks: a graphic stays on one line.
QString oneLine(QString text) {
  for (QChar& c : text)
    if (c.unicode() < 0x20) c = QLatin1Char(' ');
  return text;
}

// Tab-separated: code, size, depth, description, file name, control points.
QString graphicAsText(const FpgCollection& collection, std::size_t index) {
  const FpgGraphic& graphic = collection.graphics()[index];
  QStringList points;
  for (const FpgControlPoint& point : collection.controlPoints(index))
    points << QStringLiteral("(%1, %2)").arg(point.x).arg(point.y);
  // For code 5, size 32x16, depth 8 and no points, the line is "5\t32x16\t8\tDESC\tNAME\t".
  return QStringLiteral("%1\t%2x%3\t%4\t%5\t%6\t%7")
      .arg(graphic.code)
      .arg(graphic.width)
      .arg(graphic.height)
      .arg(collection.depth())
      .arg(oneLine(collection.description(index)), oneLine(collection.fileName(index)), points.join(' '));
}

class FpgListCommand : public CliCommand {
 public:
  QString name() const override { return QStringLiteral("list"); }
  QString summary() const override { return QStringLiteral("list the graphics of an FPG collection"); }

  int run(const QString& path, const QStringList& args, CliIo& io) override {
    const auto parsed = parseCliArguments(path, args, {kJsonFlag}, 1, io.err);
    if (!parsed) return kExitUsage;
    if (parsed->help) {
      io.out << "Usage: " << path << " FILE [--json]\n"
             << "Reads the FPG collection as the IDE does and prints one graphic a line, in file order:\n"
             << "code, width x height, depth, description, file name and control points, separated by tabs.\n"
             << "Problems of a damaged file go to standard error; the whole graphics are still listed.\n"
             << "  --json  print an array of {\"code\", \"description\", \"fileName\", \"width\", \"height\",\n"
             << "          \"depth\", \"controlPoints\": [[x, y], ...]}\n";
      return kExitOk;
    }
    const std::optional<FpgCollection> collection = readCollection(parsed->positional.first(), io.err);
    if (!collection) return kExitFailed;
    if (parsed->flags.contains(kJsonFlag)) {
      QStringList graphics;
      // The graphics are gathered first so the array is written in one piece. An empty collection
      // prints [].
      for (std::size_t i = 0; i < collection->count(); ++i) graphics << graphicAsJson(*collection, i);
      io.out << json::array(graphics) << '\n';
    } else {
      // An empty collection prints nothing and still returns the success code.
      for (std::size_t i = 0; i < collection->count(); ++i) io.out << graphicAsText(*collection, i) << '\n';
    }
    return kExitOk;
  }
};

class FpgPngCommand : public CliCommand {
 public:
  QString name() const override { return QStringLiteral("png"); }
  QString summary() const override { return QStringLiteral("write one graphic of an FPG collection as a PNG image"); }

  int run(const QString& path, const QStringList& args, CliIo& io) override {
    const auto parsed = parseCliArguments(path, args, {kTransparentFlag}, 3, io.err, {kZoomOption});
    if (!parsed) return kExitUsage;
    if (parsed->help) {
      io.out << "Usage: " << path << " FILE CODE OUT.png [--transparent] [--zoom Z]\n"
             << "Writes the graphic with code CODE (the last one with it, as load_fpg keeps) as a PNG,\n"
             << "drawn as the IDE's FPG window draws it.\n"
             << "  --zoom Z        scale by Z (0.1 to 8), nearest neighbour\n"
             << "  --transparent   leave black (colour 0) fully transparent\n";
      return kExitOk;
    }
    bool isNumber = false;
    // CODE is checked before the file is read, so "12a" gives a usage error without opening
    // anything.
    const std::int32_t code = parsed->positional.at(1).toInt(&isNumber);
    if (!isNumber) return usageError(path, QStringLiteral("CODE must be a whole number"), io.err);
    // No message is printed here; zoomOption is given the error stream for that.
    const std::optional<float> zoom = pictureimage::zoomOption(*parsed, path, io.err);
    if (!zoom) return kExitUsage;
    const std::optional<FpgCollection> collection = readCollection(parsed->positional.at(0), io.err);
    if (!collection) return kExitFailed;
    const QString file = QDir::cleanPath(QFileInfo(parsed->positional.at(0)).absoluteFilePath());
    // When codes repeat, this lookup decides which graphic is used.
    const std::optional<std::size_t> index = collection->indexOfCode(code);
    if (!index) {
      io.err << file << ": no graphic has the code " << code << '\n';
      return kExitFailed;
    }
    const FpgGraphic& graphic = collection->graphics()[*index];
    const std::vector<std::uint16_t> pixels = collection->pixels(*index);
    // A graphic with no pixels, such as 0 × 0, cannot become an image, so the command fails and
    // prints the size.
    if (pixels.empty()) {
      io.err << file << ": the graphic with the code " << code << " is empty (" << graphic.width << " × "
             << graphic.height << ")\n";
      return kExitFailed;
    }
    const ArgbPicture image =
        pictureimage::of555(pixels, graphic.width, graphic.height, parsed->flags.contains(kTransparentFlag));
    // Zooming is applied to the converted picture. A false from writePng gives the failed exit
    // code.
    return pictureimage::writePng(pictureimage::zoomed(image, *zoom), parsed->positional.at(2), io.err) ? kExitOk
                                                                                                       : kExitFailed;
  }
};

}  // namespace

// Both subcommands are placed in one group named fpg, which has its own summary.
std::unique_ptr<CliCommand> makeFpgCommand() {
  std::vector<std::unique_ptr<CliCommand>> commands;
  commands.push_back(std::make_unique<FpgListCommand>());
  commands.push_back(std::make_unique<FpgPngCommand>());
  return std::make_unique<CliCommandGroup>(
      QStringLiteral("fpg"), QStringLiteral("List the graphics of an FPG collection or write one as a PNG."),
      std::move(commands));
}
