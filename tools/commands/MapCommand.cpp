/*
 * Builds the "map" command group with two subcommands, info and png. Each run first parses its
 * arguments and answers --help. Otherwise it loads the MAP file into a cMap built over a
 * ColourTables local to that run. info prints the header fields as text or as one JSON object. png
 * turns the map's 5-5-5 pixels into a picture through the pictureimage helpers, zooms it and
 * writes it as a PNG. Parse errors end with kExitUsage, load or write errors with kExitFailed, and
 * success with kExitOk.
 */
#include "commands/MapCommand.h"

#include <QDir>
#include <QFileInfo>

#include "Json.h"
#include "commands/PictureImage.h"
#include "map/ColourTables.h"
#include "map/cMap.h"

namespace {

const QString kJsonFlag = QStringLiteral("--json");
using pictureimage::kTransparentFlag;
using pictureimage::kZoomOption;

// Loads as the IDE does; a failure is reported in the IDE's words.
bool loadMap(cMap& map, const QString& argument, QTextStream& err) {
  // The argument is made absolute and cleaned before loading, so the error line names the full
  // path and not the spelling typed on the command line.
  const QString path = QDir::cleanPath(QFileInfo(argument).absoluteFilePath());
  map.LoadMap(path);
  // The loader's own error text is printed only on failure; IsLoaded is read again for the result.
  if (!map.IsLoaded()) err << path << ": " << map.loadError() << '\n';
  return map.IsLoaded();
}

// The map's name can hold a NUL. Everything from the first one is dropped: "abc\0xyz" becomes
// "abc". Without a NUL, indexOf returns -1 and the whole name is kept.
QString nameUpToNul(const cMap& map) {
  const QString name = map.Name();
  const qsizetype nul = name.indexOf(QChar(0));
  return nul < 0 ? name : name.left(nul);
}

// Each control point becomes a two-number array, so two points (1,2) and (3,4) give [[1,2],[3,4]].
QString infoAsJson(const cMap& map) {
  QStringList points;
  for (const cMap::ControlPoint& point : map.controlPoints())
    points << json::array({json::number(point.x), json::number(point.y)});
  return json::object({{"width", json::number(map.Width())},
                       {"height", json::number(map.Height())},
                       {"code", json::number(map.code())},
                       {"name", json::string(nameUpToNul(map))},
                       {"depth", json::number(map.Depth())},
                       {"controlPoints", json::array(points)},
                       {"frames", json::number(map.frames())},
                       {"sequenceLength", json::number(map.sequenceLength())},
                       {"speed", json::number(map.speed())}});
}

// One "key: value" line per field, in the same order as the JSON keys; control points are joined
// by spaces, as "(1, 2) (3, 4)".
QString infoAsText(const cMap& map) {
  QStringList points;
  for (const cMap::ControlPoint& point : map.controlPoints())
    points << QStringLiteral("(%1, %2)").arg(point.x).arg(point.y);
  return QStringLiteral(
             "width: %1\nheight: %2\ncode: %3\nname: %4\ndepth: %5\ncontrolPoints: %6\nframes: %7\n"
             "sequenceLength: %8\nspeed: %9")
      .arg(map.Width())
      .arg(map.Height())
      .arg(map.code())
      .arg(nameUpToNul(map))
      .arg(map.Depth())
      .arg(points.join(' '))
      .arg(map.frames())
      .arg(map.sequenceLength())
      .arg(map.speed());
}

class MapInfoCommand : public CliCommand {
 public:
  QString name() const override { return QStringLiteral("info"); }
  QString summary() const override { return QStringLiteral("print a map's size, code, name and control points"); }

  int run(const QString& path, const QStringList& args, CliIo& io) override {
    // An empty result ends with the usage exit code; io.err is handed to the parser for its
    // messages.
    const auto parsed = parseCliArguments(path, args, {kJsonFlag}, 1, io.err);
    if (!parsed) return kExitUsage;
    if (parsed->help) {
      io.out << "Usage: " << path << " FILE [--json]\n"
             << "Loads the MAP file as the IDE does and prints what its header holds.\n"
             << "  --json  print one JSON object\n";
      return kExitOk;
    }
    const ColourTables tables;
    cMap map(tables);
    // A failed load has already been reported by loadMap, so only the exit code is left to return.
    if (!loadMap(map, parsed->positional.first(), io.err)) return kExitFailed;
    io.out << (parsed->flags.contains(kJsonFlag) ? infoAsJson(map) : infoAsText(map)) << '\n';
    return kExitOk;
  }
};

class MapPngCommand : public CliCommand {
 public:
  QString name() const override { return QStringLiteral("png"); }
  QString summary() const override { return QStringLiteral("write a map's first frame as a PNG image"); }

  int run(const QString& path, const QStringList& args, CliIo& io) override {
    // Takes FILE and OUT.png as positionals, --transparent as a flag and --zoom as an option with
    // a value.
    const auto parsed = parseCliArguments(path, args, {kTransparentFlag}, 2, io.err, {kZoomOption});
    if (!parsed) return kExitUsage;
    if (parsed->help) {
      io.out << "Usage: " << path << " FILE OUT.png [--zoom Z] [--transparent]\n"
             << "Writes the map's first frame as a PNG, drawn as the IDE's map view draws it.\n"
             << "  --zoom Z        scale by Z (0.1 to 8), nearest neighbour\n"
             << "  --transparent   leave black (colour 0) fully transparent\n";
      return kExitOk;
    }
    // The zoom is checked before the map is loaded, so a bad --zoom ends with the usage code
    // without reading FILE.
    const std::optional<float> zoom = pictureimage::zoomOption(*parsed, path, io.err);
    if (!zoom) return kExitUsage;
    const ColourTables tables;
    cMap map(tables);
    if (!loadMap(map, parsed->positional.at(0), io.err)) return kExitFailed;
    const ArgbPicture image = pictureimage::of555(map.pixels(), map.Width(), map.Height(), parsed->flags.contains(kTransparentFlag));
    // The picture is zoomed first and then encoded; any encode or save failure gives kExitFailed.
    return pictureimage::writePng(pictureimage::zoomed(image, *zoom), parsed->positional.at(1), io.err) ? kExitOk
                                                                                                       : kExitFailed;
  }
};

}  // namespace

// The group owns both subcommands through the moved vector.
std::unique_ptr<CliCommand> makeMapCommand() {
  std::vector<std::unique_ptr<CliCommand>> commands;
  commands.push_back(std::make_unique<MapInfoCommand>());
  commands.push_back(std::make_unique<MapPngCommand>());
  return std::make_unique<CliCommandGroup>(QStringLiteral("map"),
                                           QStringLiteral("Show what a MAP image holds or write it as a PNG."),
                                           std::move(commands));
}
