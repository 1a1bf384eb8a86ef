#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A throw-away program folder: CORVANE_HOME points at it while the object lives.
class TempProgramFolder {
 public:
  TempProgramFolder();
  ~TempProgramFolder();
  QString path() const { return dir_.path(); }
  QString file(const QString& relative) const { return dir_.path() + '/' + relative; }
  void write(const QString& relative, const QByteArray& bytes) const;
  QByteArray read(const QString& relative) const;
  // Copies shipped files or whole folders of the build tree's program folder,
  // e.g. {"Help/fdl.lan", "Help/fenix"}. Only what a test needs: copying is slow.
  void copyShipped(const QStringList& relatives) const;
  // The language definition and the call-tip prototypes, what a main window needs.
  void copyLanguageFiles() const;

 private:
  QTemporaryDir dir_;
  QByteArray previous_;
  bool hadPrevious_ = false;
};
