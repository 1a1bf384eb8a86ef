/*
 * Reads the Fenix language definition file into newline-separated keyword, operator and misc
 * lists, plus lists of data types and symbols, and builds the editor's Fenix language from them.
 * Lines are grouped by "//#" marker lines. An empty line ends the current section, so the lines
 * after it are ignored until the next marker. Loading decodes the file as Windows-1252, registers
 * the language and hands back the definition. A missing file is reported as a fatal error and
 * gives nothing.
 */
#include "editor/LanguageDefinition.h"

#include <QFileInfo>

#include "base/FileReading.h"
#include "base/Cp1252.h"
#include "base/ProgramFolder.h"
#include "base/UserInterface.h"
#include "editor/TextLines.h"

namespace {

enum class Section { None, Sentens, Preprocess, DataType, Simbols, Misc, Other };

// Only blanks count as surrounding spaces here, as in the file's own rules.
QString trimSpaces(const QString& text) {
  qsizetype start = 0;
  qsizetype end = text.size();
  while (start < end && text.at(start) == u' ') ++start;
  while (end > start && text.at(end - 1) == u' ') --end;
  return text.mid(start, end - start);
}

Section sectionOfMarker(const QString& line) {
  // Every '-' is removed and the three marker characters are dropped before comparing without
  // case, so "//#-Sentens-" becomes "SENTENS"; a name that is not one of these five is Other,
  // whose lines are skipped.
  const QString name = trimSpaces(QString(line).remove(u'-')).mid(3).toUpper();
  if (name == u"SENTENS") return Section::Sentens;
  if (name == u"PREPROCESS") return Section::Preprocess;
  if (name == u"DATATYPE") return Section::DataType;
  if (name == u"SIMBOLS") return Section::Simbols;
  if (name == u"MISC") return Section::Misc;
  return Section::Other;
}

// `started`, not an empty list, decides the separator, so an entry that trimmed to nothing still
// keeps its own place in the list.
void appendEntry(QString& list, const QString& entry, bool& started) {
  if (started) list += u'\n';
  list += entry;
  started = true;
}

}  // namespace

LanguageDefinition parseLanguageDefinition(const QString& text) {
  LanguageDefinition result;
  bool keywordsStarted = false;
  bool operatorsStarted = false;
  bool miscStarted = false;
  Section section = Section::None;
  for (const QString& line : textlines::fileLines(text)) {
    // A marker opens its section even straight after another section; no empty line is needed
    // between them.
    if (line.startsWith(u"//#")) {
      section = sectionOfMarker(line);
      continue;
    }
    // Only a truly empty line ends a section; a line of blanks stays in it and adds an empty
    // entry.
    if (line.isEmpty()) {
      section = Section::None;
      continue;
    }
    const QString entry = trimSpaces(line);
    switch (section) {
      case Section::Sentens:
      case Section::Preprocess:
        appendEntry(result.keywordList, entry, keywordsStarted);
        break;
      // Data types are highlighted as keywords and also kept on their own list.
      case Section::DataType:
        appendEntry(result.keywordList, entry, keywordsStarted);
        result.dataTypes.append(entry);
        break;
      case Section::Simbols:
        appendEntry(result.operatorList, entry, operatorsStarted);
        result.symbols.append(entry);
        break;
      case Section::Misc:
        appendEntry(result.miscList, entry, miscStarted);
        break;
      case Section::None:
      case Section::Other:
        break;
    }
  }
  return result;
}

// Keywords match without regard to case, and the misc entries become the tag attributes.
EditorLanguage fenixEditorLanguage(const LanguageDefinition& definition) {
  EditorLanguage language;
  language.name = QStringLiteral("Fenix");
  language.caseSensitive = false;
  language.keywords = definition.keywordList;
  language.operators = definition.operatorList;
  language.singleLineComment = QStringLiteral("//");
  language.multiLineCommentStart = QStringLiteral("/*");
  language.multiLineCommentEnd = QStringLiteral("*/");
  // Fenix accepts both quote characters around strings.
  language.stringDelimiters = QStringLiteral("\"'");
  language.tagElements = QStringLiteral("//#Section:");
  language.tagAttributes = definition.miscList;
  return language;
}

std::optional<LanguageDefinition> LoadLanguageDefinition(UserInterface& ui, EditorLanguages& languages) {
  const QString path = programfolder::resource(QStringLiteral("Help/fdl.lan"));
  if (!QFileInfo(path).isFile()) {
    ui.message(programfolder::path() + QStringLiteral("/Help/fdl.lan is missing!. Applicatio termited."),
               MsgIcon::Critical, MsgButtons::Ok, QStringLiteral("Fatal error"));
    return std::nullopt;
  }
  // A file that exists but cannot be read gives empty lists; start-up goes on.
  QByteArray bytes;
  readWholeFile(path, &bytes);
  LanguageDefinition definition = parseLanguageDefinition(cp1252::decode(bytes));
  languages.registerLanguage(fenixEditorLanguage(definition));
  return definition;
}
