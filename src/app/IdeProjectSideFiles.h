#pragma once

#include "project/ProjectSideFiles.h"

struct AppContext;
class Workspace;

// A project's side files as the IDE keeps them: which documents of the
// workspace were open (the "IDESTATUS" keys of the settings file) and the
// program inspector's symbol cache.
class IdeProjectSideFiles : public ProjectSideFiles {
 public:
  IdeProjectSideFiles(AppContext& app, Workspace& workspace) : app_(app), workspace_(workspace) {}

  void SaveIdeStatus(cProject& project) override;
  void LoadIdeStatus(cProject& project) override;
  void dumpCache(cProject& project) override;
  void loadCache(cProject& project) override;

 private:
  AppContext& app_;
  Workspace& workspace_;
};
