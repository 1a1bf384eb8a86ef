#pragma once

#include <QString>
#include <optional>

// The Fenix help pages shipped under help/fenix in the program folder, found
// without regard to letter case.
struct HelpPage {
  QString page;
  QString caption;
  QString fallback;  // shown, as "FENIX HELP", when the page does not exist
};

// The index page of the help.
QString helpIndexPage();

// The page about a word (a function's page is named after it in capitals),
// with the index as its fallback; nothing for an empty word.
std::optional<HelpPage> helpPageFor(const QString& word);
