/*
 * Dispatches command lines to nested commands and parses the arguments of leaf commands. A group
 * reads the first argument, answers --help or -h with a listing, or passes the rest to the
 * subcommand with that exact name, adding the name to the path. That builds paths like "tool
 * project show" for messages. Usage errors print one common message and exit code, and
 * `parseCliArguments` splits a leaf's arguments into positional ones, flags and value options.
 */
#include "CliCommand.h"

#include <optional>

CliCommandGroup::CliCommandGroup(QString name, QString summary, std::vector<std::unique_ptr<CliCommand>> commands)
    : name_(std::move(name)), summary_(std::move(summary)), commands_(std::move(commands)) {}

void CliCommandGroup::printHelp(const QString& path, QTextStream& out) const {
  out << "Usage: " << path << " COMMAND [ARGUMENTS]\n" << summary_ << "\n\nCommands:\n";
  // Names are padded to 10 characters so the summaries line up.
  for (const auto& command : commands_)
    out << "  " << command->name().leftJustified(10) << ' ' << command->summary() << '\n';
  out << "\nRun '" << path << " COMMAND --help' for the arguments of a command.\n";
}

int CliCommandGroup::run(const QString& path, const QStringList& args, CliIo& io) {
  if (args.isEmpty()) return usageError(path, QStringLiteral("a command is missing"), io.err);
  const QString& first = args.first();
  // Help is recognised here only as the first argument; a later --help is passed to the
  // subcommand.
  if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
    printHelp(path, io.out);
    return kExitOk;
  }
  // Names must match exactly, letter case included, and the first match wins.
  for (const auto& command : commands_)
    if (command->name() == first) return command->run(path + ' ' + first, args.mid(1), io);
  return usageError(path, QStringLiteral("unknown command '%1'").arg(first), io.err);
}

int usageError(const QString& path, const QString& problem, QTextStream& err) {
  err << path << ": " << problem << "\nTry '" << path << " --help'.\n";
  return kExitUsage;
}

std::optional<CliArguments> parseCliArguments(const QString& path, const QStringList& args,
                                              const QStringList& allowedFlags, int positionalCount,
                                              QTextStream& err, const QStringList& valueOptions,
                                              bool morePositional) {
  CliArguments parsed;
  bool onlyPositional = false;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& arg = args.at(i);
    // The option name is the text before the first '=', or the whole argument if it has none.
    const QString optionName = arg.section('=', 0, 0);
    // Only the first "--" ends option parsing; any later "--" is kept as a positional argument.
    if (!onlyPositional && arg == QLatin1String("--")) {
      onlyPositional = true;
    } else if (!onlyPositional && (arg == QLatin1String("--help") || arg == QLatin1String("-h"))) {
      parsed.help = true;
    } else if (!onlyPositional && valueOptions.contains(optionName)) {
      QString value;
      // "--opt=value" takes the text after the '=', and "--opt value" consumes the next argument.
      if (arg.contains('='))
        value = arg.section('=', 1);
      else if (i + 1 < args.size())
        value = args.at(++i);
      // "--opt=" and "--opt" as the last argument both end in a usage error.
      if (value.isEmpty()) {
        usageError(path, QStringLiteral("option '%1' needs a value").arg(optionName), err);
        return std::nullopt;
      }
      // A repeated value option keeps only its last value.
      parsed.values.insert(optionName, value);
    } else if (!onlyPositional && arg.startsWith('-') && arg.size() > 1) {
      // Flags match the whole argument, so "--flag=x" is reported as unknown.
      if (!allowedFlags.contains(arg)) {
        usageError(path, QStringLiteral("unknown option '%1'").arg(arg), err);
        return std::nullopt;
      }
      parsed.flags.insert(arg);
    } else {
      parsed.positional << arg;
    }
  }
  // With `morePositional`, extra positional arguments are allowed; without it the count must be
  // exact.
  const bool countFits = morePositional ? parsed.positional.size() >= positionalCount
                                         : parsed.positional.size() == positionalCount;
  // When help was asked for, the count is not checked, so "cmd --help" works without arguments; an
  // unknown option still fails, even alongside help.
  if (!parsed.help && !countFits) {
    // For example, with a count of 1, giving none reports "an argument is missing" and giving two
    // reports "too many arguments".
    usageError(path, parsed.positional.size() < positionalCount ? QStringLiteral("an argument is missing")
                                                                : QStringLiteral("too many arguments"),
               err);
    return std::nullopt;
  }
  return parsed;
}
