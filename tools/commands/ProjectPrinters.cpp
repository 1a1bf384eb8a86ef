/*
 * Renders a loaded cProject for "project show", either as one JSON object built with the json
 * helpers or as indented text lines. Both forms walk the same data in the same order: the project
 * settings, categories, files, developers, then each tracker with its items. Tracker dates are
 * numbers converted by oledate::toDateTime. JSON keeps the raw numbers, while the text form prints
 * them as dates.
 */
#include "commands/ProjectPrinters.h"

#include <QStringList>

#include "Json.h"
#include "project/cProject.h"
#include "tracker/OleDate.h"

namespace {

// Copies Files() into a QStringList, the form json::stringArray takes.
QStringList fileEntries(const cProject& project) {
  QStringList entries;
  for (const QString& entry : project.Files()) entries << entry;
  return entries;
}

// The numeric id comes with its hexKey form. The three dates stay raw numbers, so no precision is
// lost in the conversion.
QString itemJson(const cTrackerItem& item) {
  return json::object({{"id", json::number(item.ID())},
                       {"key", json::string(hexKey(item.ID()))},
                       {"summary", json::string(item.Summary())},
                       {"detailedDesc", json::string(item.DetailedDesc())},
                       {"module", json::string(item.Module())},
                       {"category", json::string(item.Category())},
                       {"assignedTo", json::string(item.AssignedTo())},
                       {"submittedBy", json::string(item.SubmittedBy())},
                       {"priority", json::number(item.Priority())},
                       {"completed", json::number(item.Completed())},
                       {"closed", json::boolean(item.Closed())},
                       {"hidden", json::boolean(item.Hidden())},
                       {"locked", json::boolean(item.Locked())},
                       {"dateCreated", json::real(item.DateCreated())},
                       {"dateClosing", json::real(item.DateClosing())},
                       {"dateModified", json::real(item.DateModified())}});
}

// Items nest as an array of itemJson objects; categories go out as a plain string array.
QString trackerJson(const cTracker& tracker) {
  QStringList items;
  for (const cTrackerItem& item : tracker) items << itemJson(item);
  return json::object({{"id", json::number(tracker.ID())},
                       {"key", json::string(tracker.Key())},
                       {"name", json::string(tracker.Name())},
                       {"description", json::string(tracker.Description())},
                       {"iconIndex", json::number(tracker.IconIndex())},
                       {"visibleColumns", json::number(tracker.VisibleColumns())},
                       {"sortColumn", json::number(tracker.SortColumn())},
                       {"sortOrder", json::number(tracker.SortOrder())},
                       {"autoExpandSelItems", json::boolean(tracker.AutoExpandSelItems())},
                       {"colorItemsByPriority", json::boolean(tracker.ColorItemsByPriority())},
                       {"colorOldItems", json::boolean(tracker.ColorOldItems())},
                       {"oldItemsDays", json::number(tracker.OldItemsDays())},
                       {"categories", json::stringArray(tracker.CategoryCol())},
                       {"items", json::array(items)}});
}

// A number that converts to no valid date prints "(invalid)" instead of an empty field.
QString dateText(double date) {
  const QDateTime dt = oledate::toDateTime(date);
  return dt.isValid() ? dt.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QStringLiteral("(invalid)");
}

QString yesNo(bool value) { return value ? QStringLiteral("yes") : QStringLiteral("no"); }

// Heads each tracker with "  KEY Name (N items)". The description line appears only when it is
// non-empty, while the categories line always appears, even when empty.
void appendTrackerText(QStringList& lines, const cTracker& tracker) {
  lines << QStringLiteral("  %1 %2 (%3 items)").arg(tracker.Key(), tracker.Name()).arg(tracker.Count());
  if (!tracker.Description().isEmpty()) lines << QStringLiteral("    Description: ") + tracker.Description();
  lines << QStringLiteral("    Categories: ") + tracker.CategoryCol().join(QStringLiteral(", "));
  for (const cTrackerItem& item : tracker) {
    // With ID 7, Completed 50, Priority 2 and Summary "Fix", this gives "    #7 [50%] P2 Fix".
    lines << QStringLiteral("    #%1 [%2%3] P%4 %5").arg(item.ID()).arg(item.Completed()).arg('%').arg(item.Priority())
                 .arg(item.Summary());
    lines << QStringLiteral("       category %1, module %2, assigned to %3, submitted by %4")
                 .arg(item.Category(), item.Module(), item.AssignedTo(), item.SubmittedBy());
    // Dates are listed in the order created, modified, closed, unlike the JSON key order.
    lines << QStringLiteral("       created %1, modified %2, closed %3; closed: %4, hidden: %5, locked: %6")
                 .arg(dateText(item.DateCreated()), dateText(item.DateModified()), dateText(item.DateClosing()),
                      yesNo(item.Closed()), yesNo(item.Hidden()), yesNo(item.Locked()));
  }
}

}  // namespace

// Each category and developer becomes a small object; the default developer comes from devcol as a
// single string.
QString projectAsJson(const cProject& project) {
  QStringList categories;
  for (const cCatViewFolder& category : project.Categories())
    categories << json::object({{"name", json::string(category.Name())},
                                {"extensions", json::string(category.Extensions())}});
  QStringList developers;
  for (const cDeveloper& developer : project.devcol)
    developers << json::object({{"id", json::number(developer.ID())},
                                {"key", json::string(developer.Key())},
                                {"name", json::string(developer.Name())},
                                {"realName", json::string(developer.RealName())},
                                {"mail", json::string(developer.Mail())}});
  QStringList trackers;
  for (const cTracker& tracker : project.colTrackers) trackers << trackerJson(tracker);
  return json::object({{"projectName", json::string(project.projectName())},
                       {"compilationDir", json::string(project.compilationDir())},
                       {"mainSource", json::string(project.mainSource())},
                       {"useOtherFenix", json::boolean(project.useOtherFenix())},
                       {"fenixDir", json::string(project.fenixDir())},
                       {"compilerArguments", json::string(project.compilerArguments())},
                       {"defaultDev", json::string(project.devcol.defaultDev())},
                       {"categories", json::array(categories)},
                       {"files", json::stringArray(fileEntries(project))},
                       {"developers", json::array(developers)},
                       {"trackers", json::array(trackers)}});
}

// Lines are joined with '\n' and no trailing newline; the show command adds the last one.
QString projectAsText(const cProject& project) {
  QStringList lines;
  lines << QStringLiteral("Project: ") + project.projectName()
        << QStringLiteral("Compilation folder: ") + project.compilationDir()
        << QStringLiteral("Main source: ") + project.mainSource()
        << QStringLiteral("Use other Fenix: ") + yesNo(project.useOtherFenix())
        << QStringLiteral("Fenix folder: ") + project.fenixDir()
        << QStringLiteral("Compiler arguments: ") + project.compilerArguments()
        << QStringLiteral("Default developer: ") + project.devcol.defaultDev();
  lines << QStringLiteral("Categories:");
  for (const cCatViewFolder& category : project.Categories())
    lines << QStringLiteral("  %1: %2").arg(category.Name(), category.Extensions());
  lines << QStringLiteral("Files:");
  for (const QString& entry : project.Files()) lines << QStringLiteral("  ") + entry;
  lines << QStringLiteral("Developers:");
  for (const cDeveloper& developer : project.devcol)
    lines << QStringLiteral("  %1 %2 (%3) <%4>").arg(developer.Key(), developer.Name(), developer.RealName(),
                                                     developer.Mail());
  lines << QStringLiteral("Trackers:");
  for (const cTracker& tracker : project.colTrackers) appendTrackerText(lines, tracker);
  return lines.join('\n');
}
