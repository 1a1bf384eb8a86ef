#pragma once

#include <QList>
#include <QString>

#include "toolchain/ProjectTrust.h"
#include "toolchain/ToolchainSettings.h"

class UserInterface;

// What compiling, running and the diagnostics need of a source document.
class SourceDocument {
 public:
  virtual ~SourceDocument() = default;
  virtual QString filename() const = 0;  // full path; empty for a new, unsaved text
  virtual bool IsDirty() const = 0;
  virtual bool SaveDocument(bool bSaveAs) = 0;  // false when it failed or was cancelled
  virtual int lineCount() const = 0;
  virtual void goToLine(int line) = 0;  // 0-based
  virtual void setHighlightedLine(int line) = 0;  // 0-based
};

// What the toolchain needs of the IDE. Documents handed out stay valid until
// the IDE's event loop runs again; the toolchain looks them up afresh after
// each wait.
class ToolchainHost {
 public:
  virtual ~ToolchainHost() = default;

  virtual UserInterface& ui() = 0;
  virtual FenixSettings settings() const = 0;
  virtual OptionalProject project() const = 0;
  // Whether the user lets the project's settings do what `request` says
  // (run the Fenix programs of a folder it names, write outside its folder).
  virtual bool trusts(const TrustRequest& request) = 0;

  // The documents marked as the main source, and the active child window when
  // it is a source document; null when there is none.
  virtual SourceDocument* mainSourceDocument() = 0;
  virtual SourceDocument* activeSourceDocument() = 0;
  // Every open source document, in window order.
  virtual QList<SourceDocument*> openSourceDocuments() = 0;
  // The open document of a file, or null; nothing is activated.
  virtual SourceDocument* findOpenDocument(const QString& path) = 0;
  // Opens a source file in a new document without questions, or activates the
  // document that shows it already; null when it can not be opened.
  virtual SourceDocument* openSource(const QString& path) = 0;
  virtual void focusDocument(SourceDocument* document) = 0;

  // The "Compile" panel's text, replaced as a whole.
  virtual void setCompileOutput(const QString& text) = 0;
  // While the compiler runs: the compile and run commands are unavailable, a
  // busy indicator with a way to stop the compiler is shown.
  virtual void setCompilerBusy(bool busy) = 0;
};
