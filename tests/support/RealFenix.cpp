/*
 * Finds the installed Fenix compiler and interpreter. It returns nothing unless both are found,
 * and tells the Debian build by the compiler's file name.
 */
#include "support/RealFenix.h"

#include "toolchain/FenixPrograms.h"

std::optional<RealFenix> realFenix() {
  RealFenix fenix;
  fenix.compiler = findFenixProgram(FenixTool::Compiler, QString());
  fenix.interpreter = findFenixProgram(FenixTool::Interpreter, QString());
  if (fenix.compiler.isEmpty() || fenix.interpreter.isEmpty()) return std::nullopt;
  fenix.debianBuild = fenix.compiler.endsWith(QLatin1String("/fenix-fxc"));
  return fenix;
}
