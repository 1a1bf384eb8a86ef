/*
 * Shared helpers for the project tests. Fixtures are read from the test data folder. ProjectFolder
 * gives each test its own temporary directory, plus a scripted user whose messages and answers the
 * tests inspect.
 */
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "project/cProject.h"
#include "support/ScriptedUserInterface.h"

inline QByteArray projectFixture(const QString& name) {
  QFile file(QStringLiteral(CORVANE_TEST_DATA "/project/") + name);
  // A missing fixture yields empty bytes instead of failing here, so the test's own comparison
  // reports it.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
  // Creates any missing parent folders first; a file that cannot be opened is silently left
  // unwritten.
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

// A project folder in a temporary directory, with a user who answers from a script.
struct ProjectFolder {
  QTemporaryDir dir;
  ScriptedUserInterface ui;

  QString path(const QString& relative) const { return dir.path() + '/' + relative; }
  QString projectFile() const { return path("game.cvp"); }

  // The default content x gives a file that merely has to exist.
  void touch(const QString& relative, const QByteArray& bytes = "x") const { writeFile(path(relative), bytes); }
  QByteArray read(const QString& relative) const {
    QFile file(path(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};
