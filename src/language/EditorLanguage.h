#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>

// What the editor needs to colour a language: words, operators, comment
// markers and string delimiters.
struct EditorLanguage {
  QString name;
  bool caseSensitive = false;
  QString keywords;   // entries separated by LF
  QString operators;  // entries separated by LF
  QString singleLineComment;
  QString multiLineCommentStart;
  QString multiLineCommentEnd;
  QString stringDelimiters;  // each character opens and closes a string
  QString tagElements;       // kept for markup-style languages; unused for colouring
  QString tagAttributes;
};

// Languages registered once at start-up and chosen by name by every editor.
// Names match without regard to case.
class EditorLanguages {
 public:
  void registerLanguage(const EditorLanguage& language);
  std::optional<EditorLanguage> find(const QString& name) const;

 private:
  std::map<QString, EditorLanguage> byLowerName_;
};
