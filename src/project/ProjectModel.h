#pragma once

#include <QObject>
#include <memory>

#include "project/cProject.h"

// The open project, watched: panels (project browser, tracker, properties)
// connect to these signals instead of being refreshed by hand. The signals
// come from the operations themselves, so every way of changing a project
// is seen.
class ProjectModel : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  ~ProjectModel() override;

  // The open project, or null.
  cProject* CurrentProject() const { return project_.get(); }
  // Makes `project` the open one (null: none) and tells projectChanged.
  void setProject(std::unique_ptr<cProject> project);
  // Hands the open project out; none is open afterwards.
  std::unique_ptr<cProject> takeProject();

 signals:
  // Another project (or none) is open now: everything shown is stale.
  void projectChanged(cProject* project);
  // Parts of the open project changed.
  void filesChanged();
  void settingsChanged();
  void trackersChanged();

 private:
  void onProjectChange(ProjectPart part);

  std::unique_ptr<cProject> project_;
};
