/*
 * Keeps languages under their lower-cased names, so registering a name again replaces the earlier
 * entry and look-ups ignore case.
 */
#include "language/EditorLanguage.h"

void EditorLanguages::registerLanguage(const EditorLanguage& language) {
  byLowerName_[language.name.toLower()] = language;
}

std::optional<EditorLanguage> EditorLanguages::find(const QString& name) const {
  const auto it = byLowerName_.find(name.toLower());
  if (it == byLowerName_.end()) return std::nullopt;
  return it->second;
}
