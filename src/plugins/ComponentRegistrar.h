#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "plugins/ComponentRegistration.h"

class UserInterface;

// The start-up steps that register every library of the Related or Plugins
// folder, telling the splash window and reporting failures to the user.
class ComponentRegistrar {
 public:
  // Shows a splash text and lets the window system catch up.
  using Progress = std::function<void(const QString& splashText)>;

  ComponentRegistrar(UserInterface& ui, QString probe, Progress progress)
      : ui_(ui), probe_(std::move(probe)), progress_(std::move(progress)) {}

  // Registers the libraries of `folderPath` (an absolute path inside the
  // program folder). Returns the file names, as listed, whose registration
  // failed: they are not loaded again during this run.
  QStringList registerFolder(const QString& folderPath, components::Folder kind);

  // How long a registration may run (tests shorten it).
  void setLimit(std::chrono::milliseconds limit) { limit_ = limit; }

 private:
  UserInterface& ui_;
  QString probe_;
  Progress progress_;
  std::chrono::milliseconds limit_ = components::kRegistrationLimit;
};

// The library files of a folder, by name: shared libraries only, the suffix
// compared without regard to case.
QStringList libraryFiles(const QString& folderPath);
