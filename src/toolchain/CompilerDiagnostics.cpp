/*
 * Reads a compiler's merged output for the two failures the IDE acts on, an "Error in file ... at
 * line ...:" line and a "...: file not found" line, and turns the first one into a place in a
 * source. Output is split on every line-break form and each line is trimmed before it is matched.
 * Names are resolved from the compiled source's folder, and a second reading of the name is kept
 * for when the first names no file. Debuger joins these steps: it finds the failure, brings up the
 * file through the host, highlights the line and shows the text.
 */
#include "toolchain/CompilerDiagnostics.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

#include "base/IncludedFile.h"
#include "base/Paths.h"
#include "base/UserInterface.h"
#include "toolchain/IncludeSearch.h"
#include "toolchain/OutputText.h"
#include "toolchain/ToolchainHost.h"

namespace {

// errorName cuts the name from this position, so it expects the trimmed line to begin with the
// prefix.
constexpr int kPrefixLength = 14;  // "Error in file "

// Strips one pair of single quotes only when they enclose the whole text: "'a.prg'" gives "a.prg",
// and a lone "'" stays as it is.
QString unquoted(const QString& path) {
  if (path.size() >= 2 && path.startsWith('\'') && path.endsWith('\'')) return path.mid(1, path.size() - 2);
  return path;
}

// The text between the prefix and the first " at line ", as written.
QString errorName(const QString& line) {
  const qsizetype at = line.indexOf(QLatin1String(" at line "));
  if (at < 0) return {};
  const qsizetype length = at + 1 - kPrefixLength;
  if (length <= 0) return {};
  return unquoted(line.mid(kPrefixLength, length).trimmed());
}

// The named file found as the compiler found it, from the compiled source's
// folder where it ran; a name that names no file is only made absolute.
QString resolved(const QString& path, const QString& sourceFile) {
  // Tried in order: the include search from the source's folder, then an absolute name as it is,
  // then the name joined to that folder; only the first step checks that a file exists.
  if (path.isEmpty()) return {};
  const QString folder = paths::folderOf(sourceFile.trimmed());
  if (QString found = includedFile(folder, path); !found.isEmpty()) return found;
  if (paths::isAbsolute(path)) return paths::normalize(path);
  return paths::normalize(folder + '/' + path);
}

// The whole number between "at line" and the last ':', as a 16-bit value.
std::optional<int> errorLineNumber(const QString& line) {
  const qsizetype at = line.indexOf(QLatin1String("at line"));
  if (at < 0) return std::nullopt;
  const qsizetype start = at + 7;
  const qsizetype length = line.lastIndexOf(':') - start;
  if (length < 0) return std::nullopt;
  bool ok = false;
  const double number = line.mid(start, length).trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(number)) return std::nullopt;
  const double rounded = std::nearbyint(number);  // halves go to even
  if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
  return static_cast<int>(rounded);
}

SourceDocument* targetDocument(ToolchainHost& host, const QString& path, const QString& sourceFile) {
  if (path.isEmpty()) return nullptr;
  // The compiled source itself is reused or opened without a focus call; any other file must exist
  // on disk, and it is focused when it is already open.
  if (paths::samePath(path, sourceFile.trimmed())) {
    if (SourceDocument* own = host.findOpenDocument(sourceFile)) return own;
    return host.openSource(sourceFile);
  }
  if (!QFileInfo(path).isFile()) return nullptr;
  if (SourceDocument* open = host.findOpenDocument(path)) {
    host.focusDocument(open);
    return open;
  }
  return host.openSource(path);
}

// Lines below 1 (a missing END is reported as line 0) and lines past the end
// select the last line.
void markLine(SourceDocument& document, int lineNumber) {
  const int count = document.lineCount();
  int line = lineNumber - 1;
  // In a 10-line document, 3 selects index 2, while 0 and 15 both select index 9; an empty
  // document gets index 0.
  if (lineNumber < 1 || line >= count) line = std::max(count - 1, 0);
  document.goToLine(line);
  document.setHighlightedLine(line);
}

void showMissingFile(ToolchainHost& host, const MissingFileLine& missing, const QString& sourceFile) {
  // The INCLUDE line number is 0-based here, hence the +1 for markLine; the message is shown even
  // when no INCLUDE line or document is found.
  if (const std::optional<IncludeLine> include = findIncludeLine(sourceFile, missing.name)) {
    if (SourceDocument* target = targetDocument(host, include->file, sourceFile)) markLine(*target, include->line + 1);
  }
  host.ui().message(missing.text, MsgIcon::None, MsgButtons::Ok);
}

const QRegularExpression& outputLineBreak() {
  // "\r\n" is tried first, so a CRLF pair counts as one break and not as a break followed by an
  // empty line.
  static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
  return lineBreak;
}

}  // namespace

std::optional<CompilerErrorLine> findCompilerError(const QString& output, const QString& sourceFile) {
  // Only the first error line counts, even when its name or number cannot be read; any later
  // errors are ignored.
  for (const QString& raw : output.split(outputLineBreak())) {
    const QString line = raw.trimmed();
    if (!line.contains(QLatin1String("Error in file"), Qt::CaseInsensitive)) continue;
    const QString name = errorName(line);
    return CompilerErrorLine{line, resolved(name, sourceFile), errorLineNumber(line),
                             resolved(otherDecoding(name).value_or(QString()), sourceFile)};
  }
  return std::nullopt;
}

QString existingErrorFile(const CompilerErrorLine& error) {
  // path is returned when there is no second reading or when path exists; otherPath is returned
  // only when it exists, and otherwise path is returned even if it is missing.
  if (error.otherPath.isEmpty() || QFileInfo(error.path).isFile()) return error.path;
  return QFileInfo(error.otherPath).isFile() ? error.otherPath : error.path;
}

namespace {

const QRegularExpression& missingFilePattern() {
  // The greedy capture ends at the last non-blank before the colon, so a name holding its own
  // colon stays whole: "C:\a.inc : file not found" gives "C:\a.inc".
  static const QRegularExpression missing(QStringLiteral("^(.*\\S)\\s*:\\s*file not found$"),
                                          QRegularExpression::CaseInsensitiveOption);
  return missing;
}

}  // namespace

std::optional<MissingFileLine> findMissingFile(const QString& output) {
  for (const QString& raw : output.split(outputLineBreak())) {
    const QRegularExpressionMatch match = missingFilePattern().match(raw.trimmed());
    if (match.hasMatch()) return MissingFileLine{raw.trimmed(), unquoted(match.captured(1))};
  }
  return std::nullopt;
}

bool isDiagnosticLine(const QString& line) {
  // The plain substring test runs first, so most lines never reach the regular expression.
  return line.contains(QLatin1String("Error in file"), Qt::CaseInsensitive) ||
         (line.contains(QLatin1String("file not found"), Qt::CaseInsensitive) &&
          missingFilePattern().match(line.trimmed()).hasMatch());
}

bool reportsCompiledProgram(const QString& output) {
  // MultilineOption lets ^ match at every line start, so a line such as "File game.dcb saved (" is
  // found anywhere in the output.
  static const QRegularExpression summary(QStringLiteral("^\\s*(File|Fichero) .*\\.dcb (saved|grabado) \\("),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::MultilineOption);
  return summary.match(output).hasMatch();
}

bool Debuger(ToolchainHost& host, const QString& output, const QString& sourceFile) {
  const std::optional<CompilerErrorLine> error = findCompilerError(output, sourceFile);
  // An error line takes precedence over a missing file; the result is false only when the output
  // holds neither.
  if (!error) {
    const std::optional<MissingFileLine> missing = findMissingFile(output);
    if (!missing) return false;
    showMissingFile(host, *missing, sourceFile);
    return true;
  }
  // The line is marked only when a document came up and the number was readable, but the message
  // box is shown in every case.
  if (SourceDocument* target = targetDocument(host, existingErrorFile(*error), sourceFile); target && error->lineNumber)
    markLine(*target, *error->lineNumber);
  host.ui().message(error->text, MsgIcon::None, MsgButtons::Ok);
  return true;
}
