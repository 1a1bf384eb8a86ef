#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "tracker/cTracker.h"

class cProject;

// Everything a project file holds, read into plain values so that a file can
// be checked completely before any of it reaches a project.
struct ProjectFileData {
  struct Category {
    QString name;
    QString extensions;
  };
  struct Developer {
    QString name;
    QString realName;
    QString mail;
  };

  QString projectName;
  QString compilationDir;
  QString mainSource;
  std::vector<Category> categories;
  QStringList files;  // project paths as stored
  std::vector<Developer> developers;
  // Settings, categories and items read through the setters (so the
  // clamping rules hold); IDs are given when they join a project.
  std::vector<cTracker> trackers;
};

enum class ProjectFileStatus { Ok, UnrecognizedFormat, IncompatibleVersion, Damaged };

struct ProjectFileRead {
  ProjectFileStatus status = ProjectFileStatus::Damaged;
  ProjectFileData data;
};

// The bytes of the project file of `project`.
QByteArray writeProjectFile(const cProject& project);

// Parses a whole project file. Bytes after the last tracker are ignored.
ProjectFileRead readProjectFile(const QByteArray& bytes);
