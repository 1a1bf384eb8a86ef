/*
 * Turns a background check's compiler output into a CheckFinding, trying three cases in order: a
 * compiler error line, then a missing include, then the `compiled` flag, which gives Passed or a
 * NotChecked note. Paths of the shadow copy are reported by their real names. The line to mark is
 * checked against the copy's file so that it always lands inside it. offendingToken and errorSpan
 * then pick the characters an editor underlines.
 */
#include "toolchain/CheckFinding.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "base/Paths.h"
#include "toolchain/CompilerDiagnostics.h"
#include "toolchain/IncludeSearch.h"
#include "toolchain/ShadowProgram.h"

namespace {

bool isWordCharacter(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// "Unknown identifier ("FOO")" of "Error in file 'a.prg' at line 3: Unknown identifier ("FOO")".
QString messageOf(const QString& errorLine) {
  // The colon is looked for only after "at line", so a colon earlier in the line, in the file
  // name, is not taken; without either, the whole line is the message.
  const qsizetype at = errorLine.indexOf(QLatin1String("at line"));
  const qsizetype colon = at < 0 ? -1 : errorLine.indexOf(u':', at);
  return colon < 0 ? errorLine : errorLine.mid(colon + 1).trimmed();
}

struct LineCount {
  int lines = 1;
  int lastWithText = 0;  // 1-based; 0 when every line is blank
};

// Line breaks as the editor counts them: LF, CR LF and CR.
LineCount countLines(const QByteArray& bytes) {
  LineCount count;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    // A CR is a break only when no LF follows it, so CR LF counts once (at its LF), and a lone CR,
    // even the last byte, counts itself.
    if (c == '\n' || (c == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) {
      ++count.lines;
    } else if (c != ' ' && c != '\t' && c != '\r') {
      count.lastWithText = count.lines;
    }
  }
  return count;
}

// The reported line where the file has it; a missing END is reported at
// line 0, and the last line with text is where the user looks for it.
int lineToMark(const QString& file, int reported) {
  QFile source(file);
  const QFileInfo info(file);
  // When the copy can't be read or is larger than kMaxShadowBytes, the reported line is used
  // unchecked, raised to 1 so a line-0 report still marks a line.
  if (!info.isFile() || info.size() > kMaxShadowBytes || !source.open(QIODevice::ReadOnly)) return qMax(reported, 1);
  const LineCount count = countLines(source.readAll());
  if (reported >= 1 && reported <= count.lines) return reported;
  return count.lastWithText > 0 ? count.lastWithText : count.lines;
}

// The compiler names the copy's files: the user reads the real ones.
QString withRealPaths(const QString& text, const ShadowProgram& shadow) {
  // The copy holds each file under its root at its real absolute path, so "<root>/home/u/a.prg"
  // reads "/home/u/a.prg" once the root and its slash become one slash.
  return QString(text).replace(shadow.root + u'/', QStringLiteral("/"));
}

QString lastOutputLine(const QString& output) {
  // Empty lines are dropped by the split and blank-only lines by the loop; the kept line is
  // trimmed and cut to 200 characters.
  const QStringList lines = output.split(u'\n', Qt::SkipEmptyParts);
  for (auto line = lines.crbegin(); line != lines.crend(); ++line)
    if (!line->trimmed().isEmpty()) return line->trimmed().left(200);
  return {};
}

}  // namespace

QString CheckFinding::place() const { return paths::fileName(file) + u':' + QString::number(line); }

CheckFinding readCheckOutput(const QString& output, const ShadowProgram& shadow, bool compiled) {
  CheckFinding finding;
  if (const std::optional<CompilerErrorLine> error = findCompilerError(output, shadow.mainSource)) {
    // The error's file is opened in the copy to count lines, and only the finding's `file` is
    // named by its real path.
    const QString file = existingErrorFile(*error);
    finding.kind = CheckFinding::Kind::Error;
    finding.file = shadow.realOf(file);
    finding.line = lineToMark(file, error->lineNumber.value_or(0));
    finding.text = withRealPaths(error->text, shadow);
    finding.message = messageOf(finding.text);
    finding.token = offendingToken(finding.message);
    return finding;
  }
  if (const std::optional<MissingFileLine> missing = findMissingFile(output)) {
    finding.kind = CheckFinding::Kind::Error;
    finding.text = finding.message = withRealPaths(missing->text, shadow);
    finding.token = missing->name;
    // When the include naming the missing file is found, its file and line plus one are marked;
    // otherwise file stays empty and line stays 0.
    if (const std::optional<IncludeLine> include = findIncludeLine(shadow.mainSource, missing->name)) {
      finding.file = shadow.realOf(include->file);
      finding.line = include->line + 1;
    }
    return finding;
  }
  // With no error found, `compiled` alone decides: true is Passed, false leaves NotChecked with a
  // note.
  if (compiled) {
    finding.kind = CheckFinding::Kind::Passed;
    return finding;
  }
  const QString program = paths::fileName(shadow.realOf(shadow.mainSource));
  const QString last = withRealPaths(lastOutputLine(output), shadow);
  finding.note = last.isEmpty()
                     ? QStringLiteral("%1 was not checked: the compiler ended without a verdict").arg(program)
                     : QStringLiteral("%1 was not checked: the compiler ended without a verdict (%2)").arg(program, last);
  return finding;
}

QString offendingToken(const QString& message) {
  // `quoted` takes everything between (" and ") at the end; `plain` takes a final parenthesized
  // run without blanks or parentheses, so "(12)" gives 12 and "(EOF)" is refused.
  static const QRegularExpression quoted(QStringLiteral("\\(\"(.*)\"\\)$"));
  static const QRegularExpression plain(QStringLiteral("\\(([^()\\s]+)\\)$"));
  const QString text = message.trimmed();
  if (const QRegularExpressionMatch match = quoted.match(text); match.hasMatch()) return match.captured(1);
  if (const QRegularExpressionMatch match = plain.match(text); match.hasMatch() && match.captured(1) != QLatin1String("EOF"))
    return match.captured(1);
  return {};
}

std::pair<int, int> errorSpan(const QString& lineText, const QString& token) {
  if (!token.isEmpty()) {
    // A token that begins and ends with word characters must match as a whole word: "x" in "max x"
    // skips the x at 2 (after 'a') and returns {4, 5}.
    const bool word = isWordCharacter(token.front()) && isWordCharacter(token.back());
    for (qsizetype at = lineText.indexOf(token, 0, Qt::CaseInsensitive); at >= 0;
         at = lineText.indexOf(token, at + 1, Qt::CaseInsensitive)) {
      const qsizetype end = at + token.size();
      const bool whole = (at == 0 || !isWordCharacter(lineText[at - 1])) &&
                         (end == lineText.size() || !isWordCharacter(lineText[end]));
      if (!word || whole) return {int(at), int(end)};
    }
  }
  // With no token or no fitting occurrence, the span is the line without outer blanks; an
  // all-blank line of 3 gives the empty span {3, 3}.
  qsizetype from = 0;
  qsizetype to = lineText.size();
  while (from < to && lineText[from].isSpace()) ++from;
  while (to > from && lineText[to - 1].isSpace()) --to;
  return {int(from), int(to)};
}
