#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "language/EditorLanguage.h"

class UserInterface;

// The Fenix language as the program knows it, read from Help/fdl.lan.
struct LanguageDefinition {
  QString keywordList;   // SENTENS, PREPROCESS and DATATYPE entries, LF-separated
  QString operatorList;  // SIMBOLS entries, LF-separated
  QString miscList;      // MISC entries, LF-separated
  QStringList dataTypes;
  QStringList symbols;
};

// The lines of a language definition file turned into its lists.
LanguageDefinition parseLanguageDefinition(const QString& text);

// The editor language "Fenix" built from a definition.
EditorLanguage fenixEditorLanguage(const LanguageDefinition& definition);

// Reads Help/fdl.lan from the program folder and registers the "Fenix"
// language. When the file is missing the fatal message is shown and nothing
// is returned: the caller ends the program.
std::optional<LanguageDefinition> LoadLanguageDefinition(UserInterface& ui, EditorLanguages& languages);
