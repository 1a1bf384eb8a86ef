#pragma once

#include <QString>
#include <memory>

class UserInterface;
class cProject;

// Opens a project file as the IDE does: the project file and its settings
// file. Null when the loader rejected it (it has told `ui` why).
std::unique_ptr<cProject> openProjectFile(const QString& file, UserInterface& ui);
