/*
 * Builds the "tracker" command group, whose one "list" subcommand opens a project file, picks one
 * of its trackers and prints that tracker's rows. run parses the arguments, opens the project
 * through a console user interface that writes to the error stream, and then chooses the tracker
 * by name or takes the first one. It gets the rows from rowsOf and hands them to one of three
 * formatters: JSON, CSV or aligned text. Each formatter walks columns() for the column names and
 * reads every cell with row.text(column number).
 */
#include "commands/TrackerCommand.h"

#include "ConsoleUserInterface.h"
#include "Json.h"
#include "commands/ProjectOpening.h"
#include "project/cProject.h"
#include "tracker/TrackerTable.h"

using namespace trackertable;

namespace {

const QString kCsvFlag = QStringLiteral("--csv");
const QString kJsonFlag = QStringLiteral("--json");
const QString kTrackerOption = QStringLiteral("--tracker");

// An absent colour becomes the bare JSON literal null, with no quotes. Otherwise it becomes a
// quoted "#rrggbb" string in lowercase hex, with each component zero-padded to two digits, so
// r=255, g=8, b=0 gives "#ff0800".
QString colourName(const std::optional<Rgb>& colour) {
  if (!colour) return QStringLiteral("null");
  return json::string(QStringLiteral("#%1%2%3")
                          .arg(colour->r, 2, 16, QLatin1Char('0'))
                          .arg(colour->g, 2, 16, QLatin1Char('0'))
                          .arg(colour->b, 2, 16, QLatin1Char('0')));
}

QString rowsAsJson(const std::vector<Row>& rows) {
  QStringList elements;
  for (const Row& row : rows) {
    QList<QPair<QString, QString>> texts;
    // Keys are the column names in columns() order. Unlike the text output, this includes the
    // description column.
    for (const Column& c : columns()) texts.append({QString::fromLatin1(c.name), json::string(row.text(c.number))});
    elements << json::object({{"id", json::number(row.id)},
                              {"texts", json::object(texts)},
                              {"background", colourName(row.background)},
                              {"textColour", colourName(row.textColour)},
                              {"old", json::boolean(row.old)}});
  }
  return json::array(elements);
}

// Quotes a field only when it holds a comma, a double quote, CR or LF. Embedded quotes are
// doubled, so a"b becomes "a""b", while plain text passes through unchanged.
QString csvField(const QString& text) {
  if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
      !text.contains(QLatin1Char('\r')))
    return text;
  // The copy is needed because QString::replace edits in place and text is const.
  QString quoted = text;
  return QLatin1Char('"') + quoted.replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
}

QString rowsAsCsv(const std::vector<Row>& rows) {
  QStringList lines;
  QStringList header{QStringLiteral("ID")};
  for (const Column& c : columns()) header << csvField(QString::fromLatin1(c.name));
  lines << header.join(QLatin1Char(','));
  for (const Row& row : rows) {
    QStringList fields{QString::number(row.id)};
    for (const Column& c : columns()) fields << csvField(row.text(c.number));
    lines << fields.join(QLatin1Char(','));
  }
  // Every line ends in CRLF, the last one included. With no rows, the output is the header line
  // plus CRLF.
  return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// The columns the tracker shows, aligned, with its description lines under
// the rows when it shows descriptions.
QString rowsAsText(const cTracker& tracker, const std::vector<Row>& rows) {
  // The description column never goes in the table. When the tracker shows descriptions, it
  // appears as indented lines under each row instead.
  QList<const Column*> shown;
  for (const Column& c : columns())
    if (c.number != kDescription && tracker.ColumnVisible(c.bit)) shown << &c;
  QList<int> widths;
  for (const Column* c : shown) {
    int width = static_cast<int>(qstrlen(c->name));
    // Each column's width is the larger of its name length and its longest cell text. For example,
    // a name "Date" (4) with 10-character dates gives a width of 10.
    for (const Row& row : rows) width = std::max(width, static_cast<int>(row.text(c->number).size()));
    widths << width;
  }
  auto line = [&](auto textOf) {
    QStringList cells;
    for (int i = 0; i < shown.size(); ++i) cells << textOf(*shown[i]).leftJustified(widths[i]);
    // Trimming drops the padding after the last cell. It also drops leading spaces when the first
    // cell is empty.
    return cells.join(QStringLiteral("  ")).trimmed();
  };
  QStringList lines{line([](const Column& c) { return QString::fromLatin1(c.name); })};
  for (const Row& row : rows) {
    lines << line([&](const Column& c) { return row.text(c.number); });
    // Each line of a multi-line description becomes its own output line, trimmed and indented by
    // four spaces.
    if (tracker.ShowDescription() && !row.text(kDescription).isEmpty())
      for (const QString& description : row.text(kDescription).split(QLatin1Char('\n')))
        lines << QStringLiteral("    ") + description.trimmed();
  }
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

class TrackerListCommand : public CliCommand {
 public:
  QString name() const override { return QStringLiteral("list"); }
  QString summary() const override { return QStringLiteral("print a tracker's items as the tracker panel shows them"); }

  int run(const QString& path, const QStringList& args, CliIo& io) override {
    // --tracker is passed as an option that takes a value, while --csv and --json are plain flags.
    // positional.first() below reads the project file argument from this result.
    const auto parsed = parseCliArguments(path, args, {kCsvFlag, kJsonFlag}, 1, io.err, {kTrackerOption});
    if (!parsed) return kExitUsage;
    if (parsed->help) {
      io.out << "Usage: " << path << " FILE.cvp [--tracker NAME] [--csv | --json]\n"
             << "Prints the items of a tracker (the first one by default) in the panel's sort order with the\n"
             << "panel's column texts, hidden items included (their Status says so). Dates use the locale's\n"
             << "short format.\n"
             << "  --tracker NAME  the tracker to list (letter case ignored)\n"
             << "  --csv           every column, with a header line of the column names\n"
             << "  --json          an array of {\"id\", \"texts\": {column name: text}, \"background\",\n"
             << "                  \"textColour\", \"old\"}\n";
      return kExitOk;
    }
    // This check comes after the help branch, so --help still prints usage even when both flags
    // are given.
    if (parsed->flags.contains(kCsvFlag) && parsed->flags.contains(kJsonFlag))
      return usageError(path, QStringLiteral("--csv and --json cannot be used together"), io.err);
    ConsoleUserInterface ui(io.err);
    const std::unique_ptr<cProject> project = openProjectFile(parsed->positional.first(), ui);
    // openProjectFile reports its own errors through ui, so this branch only sets the exit code.
    if (!project) return kExitFailed;
    const cTracker* tracker = chooseTracker(*project, parsed->values.value(kTrackerOption), io.err);
    if (!tracker) return kExitFailed;
    const std::vector<Row> rows = rowsOf(*tracker);
    if (parsed->flags.contains(kJsonFlag))
      io.out << rowsAsJson(rows) << '\n';
    else if (parsed->flags.contains(kCsvFlag))
      io.out << rowsAsCsv(rows);
    else
      io.out << rowsAsText(*tracker, rows);
    return kExitOk;
  }

 private:
  static const cTracker* chooseTracker(const cProject& project, const QString& name, QTextStream& err) {
    const cTrackerCollection& trackers = project.colTrackers;
    if (trackers.Count() == 0) {
      err << "The project has no trackers\n";
      return nullptr;
    }
    // With no --tracker, item(1) is taken, which the help text calls the first tracker. The
    // Count() check above keeps this from running on an empty collection.
    if (name.isEmpty()) return trackers.item(1);
    const QString key = trackers.KeyForName(name);
    // KeyForName returns an empty key when no tracker matches the name.
    if (key.isEmpty()) {
      err << "There is no tracker named '" << name << "'\n";
      return nullptr;
    }
    return trackers.item(key);
  }
};

}  // namespace

// The group holds only the list command, named "tracker" for the root command list.
std::unique_ptr<CliCommand> makeTrackerCommand() {
  std::vector<std::unique_ptr<CliCommand>> commands;
  commands.push_back(std::make_unique<TrackerListCommand>());
  return std::make_unique<CliCommandGroup>(QStringLiteral("tracker"), QStringLiteral("List the items of a project's trackers."),
                                           std::move(commands));
}
