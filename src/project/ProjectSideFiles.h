#pragma once

class cProject;

// The parts of a project's side files that need the rest of the IDE: the
// IDE status (which documents are open) and the symbol cache of the program
// inspector. The IDE supplies an implementation; without one these steps do
// nothing, which is also right for the command-line tool.
class ProjectSideFiles {
 public:
  virtual ~ProjectSideFiles() = default;
  // Last step of cProject::Save: writes the "IDESTATUS" keys of the settings
  // file. Without windows no document is open, and the keys say so: the file
  // is the one the IDE writes with nothing open.
  virtual void saveIdeStatus(cProject& project);
  // Reopens the documents listed in "IDESTATUS".
  virtual void loadIdeStatus(cProject& project) { (void)project; }
  // Writes the symbol store to cProject::cacheFileName().
  virtual void dumpCache(cProject& project) { (void)project; }
  // Reads cProject::cacheFileName() into the symbol store.
  virtual void loadCache(cProject& project) { (void)project; }
};
