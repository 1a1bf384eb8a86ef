#include "toolchain/CommandLines.h"

#include <QFileInfo>
#include <QProcess>

QString fenixProgram(const QString& folder, const QString& baseName) {
  const QString plain = folder + '/' + baseName;
  if (QFileInfo(plain).isFile()) return plain;
  const QString windowsName = plain + QLatin1String(".exe");
  if (QFileInfo(windowsName).isFile()) return windowsName;
  return plain;
}

namespace {

FenixCommand makeCommand(const QString& program, const QString& options, const QString& file) {
  FenixCommand command;
  command.program = program;
  command.text = program + ' ' + options + '"' + file + '"';
  command.arguments = QProcess::splitCommand(options);
  command.arguments.append(file);
  return command;
}

}  // namespace

FenixCommand compilerCommand(const FenixSettings& settings, const OptionalProject& project,
                             const QString& sourceFile) {
  QString options;
  if (project && !project->compilerArguments.isEmpty())
    options = ' ' + project->compilerArguments + ' ';
  else if (settings.Debug)
    options = QStringLiteral(" -g ");
  return makeCommand(fenixProgram(fenixFolder(settings, project), QStringLiteral("fxc")), options, sourceFile);
}

FenixCommand interpreterCommand(const FenixSettings& settings, const OptionalProject& project,
                                const QString& compiledFile) {
  QString options;
  if (settings.Filter) options.prepend(QLatin1String(" -f "));
  if (settings.DoubleBuffer) options.prepend(QLatin1String(" -b "));
  return makeCommand(fenixProgram(fenixFolder(settings, project), QStringLiteral("fxi")), options, compiledFile);
}
