/*
 * Rebuilds the ordinary compiler command for a background check. It takes the source off the end,
 * drops "-o" with its value, and resolves the relative values of "-i", "-f" and "-s" against
 * `programFolder`. It then puts the source back last and rewrites the shown text from the new
 * arguments.
 */
#include "toolchain/CheckCommand.h"

#include "base/Paths.h"

FenixCommand checkCommand(const RunSettings& settings, const OptionalProject& project, const QString& shadowSource,
                          const QString& programFolder) {
  FenixCommand command = compilerCommand(settings, project, shadowSource);
  // The last argument is the source; the options come before it.
  const QString source = command.arguments.takeLast();
  QStringList arguments;
  for (qsizetype i = 0; i < command.arguments.size(); ++i) {
    const QString& option = command.arguments[i];
    // An option with nothing after it is kept as it stands and takes no value, so a trailing "-o"
    // or "-i" stays.
    const bool takesValue = i + 1 < command.arguments.size();
    if (option == QLatin1String("-o") && takesValue) {
      ++i;
      continue;
    }
    arguments << option;
    if ((option == QLatin1String("-i") || option == QLatin1String("-f") || option == QLatin1String("-s")) && takesValue) {
      const QString value = command.arguments[++i];
      // For example, "-i lib" with programFolder "/home/p" becomes "-i /home/p/lib" once
      // normalized; absolute values pass unchanged.
      arguments << (paths::isAbsolute(value) ? value : paths::normalize(programFolder + u'/' + paths::toSlashes(value)));
    }
  }
  arguments << source;
  command.arguments = arguments;
  command.text = (QStringList{command.program} + arguments).join(u' ');
  return command;
}
