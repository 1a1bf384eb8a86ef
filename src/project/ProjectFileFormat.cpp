/*
 * Turns a project into one binary stream and back: a signature text and a version number, then the
 * name, compilation folder and main source, then four counted lists (categories, files,
 * developers, trackers, each tracker carrying its settings, category names and items).
 * writeProjectFile walks the cProject directly, while readProjectFile fills a plain
 * ProjectFileData and never touches a project. The write and read functions must list fields in
 * the same order and with the same widths, because nothing in the stream names a field. Damage
 * found anywhere while reading leaves the result at its Damaged default with empty data.
 */
#include "project/ProjectFileFormat.h"

#include "project/BinaryStream.h"
#include "project/cProject.h"

namespace {

const QString kSignature = QStringLiteral("teskproject");
constexpr int16_t kVersion = 2;

// The fewest bytes each record can take: every text at least its length.
constexpr qsizetype kTextMin = 4;
constexpr qsizetype kCategoryMin = 2 * kTextMin;
constexpr qsizetype kFileMin = kTextMin;
constexpr qsizetype kDeveloperMin = 3 * kTextMin;
// A tracker is two texts, four int32 settings, three booleans and the int16 day count (counted at
// 2 bytes each), and the two int32 list counts: 8 + 16 + 8 + 4 + 4 = 40 bytes.
constexpr qsizetype kTrackerMin = 2 * kTextMin + 4 * 4 + 4 * 2 + 4 + 4;
// An item is six texts (24), priority (4), completion (2), three booleans (6) and three reals
// (24), 60 bytes in all.
constexpr qsizetype kItemMin = 6 * kTextMin + 4 + 2 + 3 * 2 + 3 * 8;

void writeItem(BinaryWriter& out, const cTrackerItem& item) {
  out.text(item.Summary());
  out.text(item.DetailedDesc());
  out.text(item.Module());
  out.text(item.Category());
  out.text(item.AssignedTo());
  out.text(item.SubmittedBy());
  out.int32(item.Priority());
  out.int16(item.Completed());
  out.boolean(item.Closed());
  out.boolean(item.Hidden());
  out.boolean(item.Locked());
  out.real(item.DateCreated());
  out.real(item.DateClosing());
  out.real(item.DateModified());
}

void writeTracker(BinaryWriter& out, const cTracker& tracker) {
  out.text(tracker.Name());
  out.text(tracker.Description());
  out.int32(tracker.IconIndex());
  out.int32(tracker.VisibleColumns());
  out.int32(tracker.SortColumn());
  out.int32(tracker.SortOrder());
  out.boolean(tracker.AutoExpandSelItems());
  out.boolean(tracker.ColorItemsByPriority());
  out.boolean(tracker.ColorOldItems());
  out.int16(tracker.OldItemsDays());
  out.int32(tracker.CategoryCount());
  // The reader takes the count written just before as the number of names that follow.
  for (const QString& category : tracker.CategoryCol()) out.text(category);
  out.int32(tracker.Count());
  for (const cTrackerItem& item : tracker) writeItem(out, item);
}

cTrackerItem readItem(BinaryReader& in) {
  cTrackerItem item;
  item.setSummary(in.text());
  item.setDetailedDesc(in.text());
  item.setModule(in.text());
  item.setCategory(in.text());
  item.setAssignedTo(in.text());
  item.setSubmittedBy(in.text());
  item.setPriority(in.int32());
  item.setCompleted(in.int16());
  item.setClosed(in.boolean());
  item.setHidden(in.boolean());
  item.setLocked(in.boolean());
  item.setDateCreated(in.real());
  item.setDateClosing(in.real());
  item.setDateModified(in.real());
  return item;
}

cTracker readTracker(BinaryReader& in) {
  cTracker tracker;
  tracker.setName(in.text());
  tracker.setDescription(in.text());
  tracker.setIconIndex(in.int32());
  tracker.setVisibleColumns(in.int32());
  tracker.setSortColumn(in.int32());
  tracker.setSortOrder(in.int32());
  tracker.setAutoExpandSelItems(in.boolean());
  tracker.setColorItemsByPriority(in.boolean());
  tracker.setColorOldItems(in.boolean());
  tracker.setOldItemsDays(in.int16());
  // Each count is read with the fewest bytes one of its records can take, and every loop also
  // stops at the first damaged read.
  const int32_t categories = in.count(kTextMin);
  // A name listed twice keeps its first place.
  for (int32_t i = 0; i < categories && !in.damaged(); ++i) tracker.AddCategory(in.text());
  const int32_t items = in.count(kItemMin);
  for (int32_t i = 0; i < items && !in.damaged(); ++i) tracker.AddIndirect(readItem(in));
  return tracker;
}

void readBody(BinaryReader& in, ProjectFileData& data) {
  data.projectName = in.text();
  data.compilationDir = in.text();
  data.mainSource = in.text();

  const int32_t categories = in.count(kCategoryMin);
  data.categories.reserve(static_cast<std::size_t>(categories));
  for (int32_t i = 0; i < categories && !in.damaged(); ++i) {
    // The name is read in its own statement so the two texts are taken in file order, name before
    // extensions.
    QString name = in.text();
    data.categories.push_back({name, in.text()});
  }

  const int32_t files = in.count(kFileMin);
  data.files.reserve(files);
  for (int32_t i = 0; i < files && !in.damaged(); ++i) data.files << in.text();

  const int32_t developers = in.count(kDeveloperMin);
  data.developers.reserve(static_cast<std::size_t>(developers));
  for (int32_t i = 0; i < developers && !in.damaged(); ++i) {
    QString name = in.text();
    QString realName = in.text();
    data.developers.push_back({name, realName, in.text()});
  }

  const int32_t trackers = in.count(kTrackerMin);
  data.trackers.reserve(static_cast<std::size_t>(trackers));
  for (int32_t i = 0; i < trackers && !in.damaged(); ++i) data.trackers.push_back(readTracker(in));
}

}  // namespace

QByteArray writeProjectFile(const cProject& project) {
  BinaryWriter out;
  // The signature and version go first, and readProjectFile rejects any other values before it
  // reads the body.
  out.text(kSignature);
  out.int16(kVersion);
  out.text(project.projectName());
  out.text(project.compilationDir());
  out.text(project.mainSource());
  out.int32(project.Categories().count());
  for (const cCatViewFolder& category : project.Categories()) {
    out.text(category.Name());
    out.text(category.Extensions());
  }
  out.int32(project.Files().count());
  for (const QString& entry : project.Files()) out.text(entry);
  out.int32(project.devcol.Count());
  for (const cDeveloper& developer : project.devcol) {
    out.text(developer.Name());
    out.text(developer.RealName());
    out.text(developer.Mail());
  }
  out.int32(project.colTrackers.Count());
  for (const cTracker& tracker : project.colTrackers) writeTracker(out, tracker);
  return out.bytes();
}

ProjectFileRead readProjectFile(const QByteArray& bytes) {
  ProjectFileRead result;
  BinaryReader in(bytes);
  // A wrong first text means another kind of file, and a first read that is already damaged is
  // reported the same way.
  if (in.text() != kSignature || in.damaged()) {
    result.status = ProjectFileStatus::UnrecognizedFormat;
    return result;
  }
  const int16_t version = in.int16();
  // A stream that ends inside the version keeps the Damaged default.
  if (in.damaged()) return result;
  if (version != kVersion) {
    result.status = ProjectFileStatus::IncompatibleVersion;
    return result;
  }
  readBody(in, result.data);
  // Damage anywhere in the body throws away everything read so far, so a caller never gets half a
  // project, and the status stays Damaged.
  if (in.damaged()) {
    result.data = ProjectFileData();
    return result;
  }
  result.status = ProjectFileStatus::Ok;
  return result;
}
