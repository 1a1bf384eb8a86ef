#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <functional>

#include "toolchain/ProjectTrust.h"
#include "toolchain/ToolchainSettings.h"

// What the background check needs of the IDE. Asked on the window's thread,
// when a check starts.
class LiveCheckHost {
 public:
  // The bytes saving a document would write, made when called: on the
  // check's worker thread, from what the function holds (never the window).
  using UnsavedText = std::function<QByteArray()>;

  virtual ~LiveCheckHost() = default;

  // The settings and the project a compile would use now.
  virtual RunSettings settings() const = 0;
  virtual OptionalProject project() const = 0;
  // The program's main source: the project's, else the document marked as
  // the main source; empty when there is none.
  virtual QString mainSourceFile() const = 0;
  // The active source document's file; empty when none is active or it is untitled.
  virtual QString activeSourceFile() const = 0;
  // Every open document with unsaved edits: its file and its bytes. Only a
  // copy of the text is taken here; encoding it is the worker's.
  virtual QHash<QString, UnsavedText> unsavedSources() = 0;
  // Whether the user already trusts what `request` says. Never asks: a
  // check waits for the answer a compile gets.
  virtual bool alreadyTrusts(const TrustRequest& request) const = 0;
  // A real compile or a game is running.
  virtual bool toolchainBusy() const = 0;
};
