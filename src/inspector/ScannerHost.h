#pragma once

#include <QFileInfo>
#include <QString>
#include <optional>

#include "editor/OpenDocumentTexts.h"

class cProject;

// What the scanner needs of the IDE: the open documents (their text and
// whether an edit marked them for a rescan), the current project and the
// status bar. The defaults describe a program with no windows and no
// project, which is what the command-line tool and most tests want.
class ScannerHost : public OpenDocumentTexts {
 public:
  std::optional<QString> textOf(const QString& path) const override {
    (void)path;
    return std::nullopt;
  }
  // The document's mustRefresh flag; nothing when no document shows the path.
  virtual std::optional<bool> mustRefresh(const QString& path) const {
    (void)path;
    return std::nullopt;
  }
  // The scan has read the path (its document's text when one is open).
  virtual void fileScanned(const QString& path) { (void)path; }
  virtual const cProject* currentProject() const { return nullptr; }
  // Whether an include may name this path: an existing file (not a folder).
  virtual bool isSourceFile(const QString& path) const { return QFileInfo(path).isFile(); }
  // Text of the status bar's first panel.
  virtual void setStatusText(const QString& text) { (void)text; }
  // A file of the program could not be read (no regular file, no access):
  // a note, never a question.
  virtual void scanProblem(const QString& text) { (void)text; }
};
