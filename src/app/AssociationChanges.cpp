/*
 * Helpers that bring file associations in line with a wanted setting, with ".dcb" handled apart
 * because its association depends on finding a Fenix interpreter.
 */
#include "app/AssociationChanges.h"

#include "app/FileAssociations.h"
#include "base/cInifile.h"
#include "toolchain/FenixPrograms.h"

namespace {
const QString kDcb = QStringLiteral(".dcb");
}

QString configuredInterpreter(const QString& configFile) {
  const QString folder = cInifile(configFile, QStringLiteral("Run")).read(QStringLiteral("FenixPath"), QStringLiteral(" "));
  return findFenixProgram(FenixTool::Interpreter, folder);
}

void applyAssociation(FileAssociations& associations, const QString& extension, bool wanted) {
  // Nothing is touched when the state already matches, so calling this for an unchanged setting
  // makes no change.
  const bool registered = associations.isRegistered(extension);
  if (wanted && !registered) associations.registerTypes({extension});
  if (!wanted && registered) associations.removeTypes({extension});
}

bool applyDcbAssociation(FileAssociations& associations, const QString& configFile, bool wanted) {
  if (associations.isRegistered(kDcb)) associations.removeTypes({kDcb});
  if (!wanted) return true;
  if (configuredInterpreter(configFile).isEmpty()) return false;
  associations.registerTypes({kDcb});
  return true;
}
