#pragma once

class cProject;

// Fills a just-created project with what every new project starts with: the
// name "My project", the eight browser categories, and the tracker "Bugs"
// with its example category. The IDE's new-project command and the
// command-line tool both use this.
void applyNewProjectDefaults(cProject& project);
