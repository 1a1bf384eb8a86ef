/*
 * Builds paths to the help pages under the program folder's resources: the index page, and one
 * page per word.
 */
#include "editor/HelpPages.h"

#include "base/ProgramFolder.h"

QString helpIndexPage() { return programfolder::resource(QStringLiteral("help/fenix/func.php-frame=top.htm")); }

std::optional<HelpPage> helpPageFor(const QString& word) {
  if (word.isEmpty()) return std::nullopt;
  // For "print" this gives the page "help/fenix/func.php-func=PRINT.htm" with the caption "HELP:
  // PRINT".
  const QString upper = word.toUpper();
  return HelpPage{programfolder::resource(QStringLiteral("help/fenix/func.php-func=") + upper + QStringLiteral(".htm")),
                  QStringLiteral("HELP: ") + upper, helpIndexPage()};
}
