/*
 * Owns the open project and passes its change callbacks on as Qt signals, one for each
 * ProjectPart.
 */
#include "project/ProjectModel.h"

ProjectModel::~ProjectModel() {
  // The listener captures this model, so it is cleared before the model goes away.
  if (project_) project_->setChangeListener({});
}

void ProjectModel::setProject(std::unique_ptr<cProject> project) {
  if (project_) project_->setChangeListener({});
  project_ = std::move(project);
  if (project_) project_->setChangeListener([this](ProjectPart part) { onProjectChange(part); });
  emit projectChanged(project_.get());
}

std::unique_ptr<cProject> ProjectModel::takeProject() {
  std::unique_ptr<cProject> taken = std::move(project_);
  if (taken) {
    // A project that has been handed out must no longer call back into this model.
    taken->setChangeListener({});
    emit projectChanged(nullptr);
  }
  return taken;
}

void ProjectModel::onProjectChange(ProjectPart part) {
  switch (part) {
    case ProjectPart::Files: emit filesChanged(); break;
    case ProjectPart::Settings: emit settingsChanged(); break;
    case ProjectPart::Trackers: emit trackersChanged(); break;
  }
}
