#include "app/AssociationChanges.h"

#include "app/FileAssociations.h"
#include "toolchain/FenixPrograms.h"
#include "toolchain/RunSettings.h"

namespace {
const QString kDcb = QStringLiteral(".dcb");
}

QString configuredInterpreter(const QString& configFile) {
  RunSettings run;
  run.read(configFile);
  return findFenixProgram(FenixTool::Interpreter, run.FenixPath);
}

void applyAssociation(FileAssociations& associations, const QString& extension, bool wanted) {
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
