#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include "toolchain/ToolchainSettings.h"

// What the background check needs of the IDE. Asked on the window's thread,
// when a check starts.
class LiveCheckHost {
 public:
  virtual ~LiveCheckHost() = default;

  // The settings and the project a compile would use now.
  virtual FenixSettings settings() const = 0;
  virtual OptionalProject project() const = 0;
  // The program's main source: the project's, else the document marked as
  // the main source; empty when there is none.
  virtual QString mainSourceFile() const = 0;
  // The active source document's file; empty when none is active or it is untitled.
  virtual QString activeSourceFile() const = 0;
  // Every open document with unsaved edits: its file and the bytes saving
  // would write.
  virtual QHash<QString, QByteArray> unsavedSources() = 0;
  // A real compile or a game is running.
  virtual bool toolchainBusy() const = 0;
};
