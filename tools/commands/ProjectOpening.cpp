/*
 * Opens a project: it sets the absolute file name and loads the project, then reads its settings
 * file only after the project loaded.
 */
#include "commands/ProjectOpening.h"

#include <QFileInfo>

#include "project/cProject.h"

std::unique_ptr<cProject> openProjectFile(const QString& file, UserInterface& ui) {
  auto project = std::make_unique<cProject>(ui);
  project->setFilename(QFileInfo(file).absoluteFilePath());
  if (!project->LoadProject()) return nullptr;
  project->LoadProjectConf();
  return project;
}
