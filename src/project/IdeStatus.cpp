/*
 * Builds, saves and loads the list of open documents under the IDESTATUS section of a project's
 * settings file. Each key is read or written through its own cInifile set to that section and key.
 * The file list is joined with '|' on write and split on read; quantity only decides whether
 * anything is restored.
 */
#include "project/IdeStatus.h"

#include "base/cInifile.h"
#include "project/ProjectSideFiles.h"
#include "project/cProject.h"

namespace {

const QString kSection = QStringLiteral("IDESTATUS");

cInifile statusKey(const QString& confFile, const QString& key) {
  cInifile ini(confFile, kSection);
  ini.setKey(key);
  return ini;
}

}  // namespace

IdeStatus ideStatusOf(const cProject& project, const QStringList& openDocuments, const QString& activeDocument) {
  IdeStatus status;
  for (const QString& file : openDocuments)
    if (project.FileExist(file)) status.files.append(file);
  status.activeForm = activeDocument;
  return status;
}

void writeIdeStatus(const QString& confFile, const IdeStatus& status) {
  if (confFile.isEmpty()) return;
  statusKey(confFile, QStringLiteral("quantity")).setValue(QString::number(status.files.size()));
  statusKey(confFile, QStringLiteral("filearray")).setValue(status.files.join(u'|'));
  statusKey(confFile, QStringLiteral("activeform")).setValue(status.activeForm);
}

IdeStatus readIdeStatus(const QString& confFile) {
  if (confFile.isEmpty()) return {};
  const QString quantity = statusKey(confFile, QStringLiteral("quantity")).Value();
  // A quantity at or below zero ends here with the empty status.
  if (cInifile::CLngDefault(quantity, 0) <= 0) return {};
  // As long as the open documents make it: a cut list would name a file that does not exist.
  const QString files = cInifile(confFile, kSection).readWhole(QStringLiteral("filearray"));
  // The list is not cut to quantity, and empty parts stay: "a||b" splits into three names.
  return {files.split(u'|'), statusKey(confFile, QStringLiteral("activeform")).Value()};
}

// Writes the empty status: quantity 0 and empty filearray and activeform, so the next read
// restores nothing.
void ProjectSideFiles::SaveIdeStatus(cProject& project) { writeIdeStatus(project.confFileName(), IdeStatus{}); }
