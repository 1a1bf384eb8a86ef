#pragma once

#include <QList>
#include <QString>

#include "toolchain/ToolchainSettings.h"

// What a project's settings make the IDE do beyond the project's own folder:
// run the Fenix programs of a folder the project names, or write the compiled
// program into a folder outside it. A downloaded project could use either to
// run or replace a program the user never chose, so each is done only once
// the user trusts it (remembered per project and folder).
struct TrustRequest {
  enum class Kind { FenixFolder, OutputFolder };
  Kind kind = Kind::FenixFolder;
  QString projectFile;  // absolute
  QString folder;       // absolute, normalised

  // "This project uses the Fenix compiler in /anywhere. Use it?"
  QString question() const;
  // What the user's answer is remembered under.
  QString key() const;
  bool operator==(const TrustRequest&) const = default;
};

// The requests compiling `sourceFile` with `project` makes.
QList<TrustRequest> trustRequests(const ToolchainProject& project, const QString& sourceFile);
