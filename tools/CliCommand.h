#pragma once

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTextStream>
#include <memory>
#include <optional>
#include <vector>

// Exit codes of corvane-cli.
enum CliExit { kExitOk = 0, kExitFailed = 1, kExitUsage = 2 };

struct CliIo {
  QTextStream& out;
  QTextStream& err;
};

// One command of corvane-cli: a leaf ("project show") or a group of
// subcommands ("project").
class CliCommand {
 public:
  virtual ~CliCommand() = default;
  virtual QString name() const = 0;
  // One line for the parent's help.
  virtual QString summary() const = 0;
  // `path` is the command line that leads here, e.g. "corvane-cli project".
  virtual int run(const QString& path, const QStringList& args, CliIo& io) = 0;
};

// Dispatches to its subcommands by name; answers --help itself.
class CliCommandGroup : public CliCommand {
 public:
  CliCommandGroup(QString name, QString summary, std::vector<std::unique_ptr<CliCommand>> commands);
  QString name() const override { return name_; }
  QString summary() const override { return summary_; }
  int run(const QString& path, const QStringList& args, CliIo& io) override;

 private:
  void printHelp(const QString& path, QTextStream& out) const;
  QString name_;
  QString summary_;
  std::vector<std::unique_ptr<CliCommand>> commands_;
};

// The arguments of a leaf command: positional ones, the flags given and the
// options that take a value ("--project FILE" or "--project=FILE").
struct CliArguments {
  QStringList positional;
  QSet<QString> flags;
  QHash<QString, QString> values;
  bool help = false;
};

// Splits `args`; options must be among `allowedFlags` or `valueOptions`
// (plus --help / -h). With `morePositional`, `positionalCount` is the least
// number of positional arguments. On a usage error prints it to err and
// returns nothing.
std::optional<CliArguments> parseCliArguments(const QString& path, const QStringList& args,
                                              const QStringList& allowedFlags, int positionalCount,
                                              QTextStream& err, const QStringList& valueOptions = {},
                                              bool morePositional = false);

// Prints a usage error in the common form and returns kExitUsage.
int usageError(const QString& path, const QString& problem, QTextStream& err);
