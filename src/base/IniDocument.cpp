/*
 * Keeps an INI file as its decoded lines, so comments, order and spacing survive a read and write.
 * Sections and keys match case-insensitively. A section runs from its header to the next header,
 * and values come back trimmed and unquoted. Edits change single lines in place, and toBytes
 * rejoins the lines with CRLF in Windows-1252.
 */
#include "base/IniDocument.h"

#include "base/Cp1252.h"

namespace {

// Only spaces and tabs are trimmed, so other whitespace stays part of names and values.
bool isBlank(QChar c) { return c == ' ' || c == '\t'; }

QString trimBlanks(const QString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  return text.mid(begin, end - begin);
}

// "[name]" gives name; anything else gives nothing.
std::optional<QString> sectionName(const QString& line) {
  const QString trimmed = trimBlanks(line);
  if (!trimmed.startsWith('[')) return std::nullopt;
  const qsizetype close = trimmed.indexOf(']');
  if (close < 0) return std::nullopt;
  // "[ Main ]x" gives "Main", since text after ']' is ignored, and "[]" gives an empty name.
  return trimBlanks(trimmed.mid(1, close - 1));
}

// The key of a "key=value" line; nothing for lines without '='.
std::optional<QString> keyName(const QString& line) {
  const qsizetype eq = line.indexOf('=');
  if (eq < 0) return std::nullopt;
  // The first '=' splits the line, so "a=b=c" has key "a" and value "b=c".
  return trimBlanks(line.left(eq));
}

QString unquote(const QString& value) {
  if (value.size() >= 2) {
    const QChar first = value.front();
    // Only a matching pair is removed: 'x' gives x, while "x' and a lone " stay as they are.
    if ((first == '"' || first == '\'') && value.back() == first) return value.mid(1, value.size() - 2);
  }
  return value;
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString valueOfLine(const QString& line) { return unquote(trimBlanks(line.mid(line.indexOf('=') + 1))); }

}  // namespace

IniDocument IniDocument::fromBytes(const QByteArray& bytes) {
  IniDocument doc;
  QString text = cp1252::decode(bytes);
  // CRLF must go first; otherwise each "\r\n" would become two line breaks and an empty line.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace('\r', '\n');
  doc.lines_ = text.split('\n');
  // A final newline leaves an empty last element, which is dropped here; "a\r\n" gives ["a"] and
  // toBytes writes it back as "a\r\n".
  if (!doc.lines_.isEmpty() && doc.lines_.back().isEmpty()) doc.lines_.removeLast();
  return doc;
}

QByteArray IniDocument::toBytes() const {
  QString text;
  for (const QString& line : lines_) text += line + QStringLiteral("\r\n");
  return cp1252::encode(text);
}

std::optional<IniDocument::Range> IniDocument::findSection(const QString& section) const {
  for (qsizetype i = 0; i < lines_.size(); ++i) {
    const auto name = sectionName(lines_[i]);
    if (!name || !sameName(*name, section)) continue;
    // Only the first section of that name counts; later duplicates are never read or edited.
    Range range{i, lines_.size()};
    for (qsizetype j = i + 1; j < lines_.size(); ++j) {
      if (sectionName(lines_[j])) {
        range.end = j;
        break;
      }
    }
    return range;
  }
  return std::nullopt;
}

qsizetype IniDocument::findKeyLine(const Range& range, const QString& key) const {
  // The first matching key wins, so a repeated key reads and writes its first line.
  for (qsizetype i = range.header + 1; i < range.end; ++i) {
    const auto name = keyName(lines_[i]);
    if (name && sameName(*name, key)) return i;
  }
  return -1;
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const {
  const auto range = findSection(section);
  if (!range) return std::nullopt;
  const qsizetype line = findKeyLine(*range, key);
  if (line < 0) return std::nullopt;
  return valueOfLine(lines_[line]);
}

QStringList IniDocument::keys(const QString& section) const {
  QStringList names;
  const auto range = findSection(section);
  if (!range) return names;
  for (qsizetype i = range->header + 1; i < range->end; ++i) {
    const auto name = keyName(lines_[i]);
    if (name) names << *name;
  }
  return names;
}

QList<IniDocument::Section> IniDocument::allSections() const {
  QList<Section> result;
  for (const QString& line : lines_) {
    if (const auto name = sectionName(line)) {
      result.append(Section{*name, {}});
    } else if (const auto key = keyName(line); key && !result.isEmpty()) {
      result.last().entries.append({*key, valueOfLine(line)});
    }
  }
  return result;
}

QStringList IniDocument::sections() const {
  QStringList names;
  for (const QString& line : lines_) {
    const auto name = sectionName(line);
    if (name) names << *name;
  }
  return names;
}

void IniDocument::setValue(const QString& section, const QString& key, const QString& value) {
  const QString entry = key + '=' + value;
  const auto range = findSection(section);
  if (!range) {
    // A blank line separates the new section, unless the file is empty or already ends blank.
    if (!lines_.isEmpty() && !trimBlanks(lines_.back()).isEmpty()) lines_ << QString();
    lines_ << '[' + section + ']' << entry;
    return;
  }
  const qsizetype line = findKeyLine(*range, key);
  if (line >= 0) {
    lines_[line] = entry;
    return;
  }
  // After the section's last non-blank line, so blank separators stay between sections.
  qsizetype insertAt = range->end;
  while (insertAt > range->header + 1 && trimBlanks(lines_[insertAt - 1]).isEmpty()) --insertAt;
  lines_.insert(insertAt, entry);
}

bool IniDocument::removeKey(const QString& section, const QString& key) {
  const auto range = findSection(section);
  if (!range) return false;
  const qsizetype line = findKeyLine(*range, key);
  if (line < 0) return false;
  lines_.removeAt(line);
  return true;
}

bool IniDocument::removeSection(const QString& section) {
  const auto range = findSection(section);
  if (!range) return false;
  // This removes the header and every line up to the next header, its trailing blank lines
  // included.
  lines_.remove(range->header, range->end - range->header);
  return true;
}
