/*
 * Builds the command lines of the Fenix compiler and interpreter. programOrPlainName picks the
 * tool, and makeCommand joins it with an options string and the file. The two public functions
 * choose the options from the project and the settings.
 */
#include "toolchain/CommandLines.h"

#include <QProcess>

#include "toolchain/FenixPrograms.h"

namespace {

QString programOrPlainName(FenixTool tool, const FenixSettings& settings, const OptionalProject& project) {
  if (QString found = fenixProgram(tool, settings, project); !found.isEmpty()) return found;
  const QString name = tool == FenixTool::Compiler ? QStringLiteral("fxc") : QStringLiteral("fxi");
  const QString folder = fenixFolder(settings, project);
  // When no program is found, the plain name is used, placed inside the Fenix folder when one is
  // set.
  return folder.trimmed().isEmpty() ? name : folder + '/' + name;
}

FenixCommand makeCommand(const QString& program, const QString& options, const QString& file) {
  FenixCommand command;
  command.program = program;
  // The options carry their own surrounding blanks, so the text reads `fxc -g "a.prg"`; only the
  // options are split, and the file is appended whole.
  command.text = program + ' ' + options + '"' + file + '"';
  command.arguments = QProcess::splitCommand(options);
  command.arguments.append(file);
  return command;
}

}  // namespace

FenixCommand compilerCommand(const FenixSettings& settings, const OptionalProject& project,
                             const QString& sourceFile) {
  QString options;
  // Project arguments replace "-g" entirely: Debug adds it only when the project gives no
  // arguments.
  if (project && !project->compilerArguments.isEmpty())
    options = ' ' + project->compilerArguments + ' ';
  else if (settings.Debug)
    options = QStringLiteral(" -g ");
  return makeCommand(programOrPlainName(FenixTool::Compiler, settings, project), options, sourceFile);
}

FenixCommand interpreterCommand(const FenixSettings& settings, const OptionalProject& project,
                                const QString& compiledFile, const QStringList& gameArguments) {
  QString options;
  if (settings.Filter) options.prepend(QLatin1String(" -f "));
  // Prepending puts -b first: with both settings on, the options are " -b  -f ".
  if (settings.DoubleBuffer) options.prepend(QLatin1String(" -b "));
  FenixCommand command = makeCommand(programOrPlainName(FenixTool::Interpreter, settings, project), options, compiledFile);
  for (const QString& argument : gameArguments) {
    // Each game argument is quoted in the shown text but passed raw as its own argument.
    command.text += QLatin1String(" \"") + argument + '"';
    command.arguments.append(argument);
  }
  return command;
}
