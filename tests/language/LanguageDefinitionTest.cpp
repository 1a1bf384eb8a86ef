/*
 * Tests parseLanguageDefinition and LoadLanguageDefinition. Each //# marker line picks the section
 * the following lines go to. SENTENS, PREPROCESS and DATATYPE fill the keyword list, and DATATYPE
 * also fills the data types. SIMBOLS fills the operator list and the symbols, and MISC fills the
 * misc list. The loader reads Help/fdl.lan from the program folder and shows a fatal message box
 * when it is missing; otherwise it registers a case-insensitive Fenix language for the editor.
 */
#include <gtest/gtest.h>

#include "language/LanguageDefinition.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempProgramFolder.h"

namespace {

// Joins with CRLF and ends the last line too, as the file has it on disk.
LanguageDefinition parse(const QStringList& lines) { return parseLanguageDefinition(lines.join("\r\n") + "\r\n"); }

}  // namespace

// Lines before the first marker go nowhere; dashes and letter case are dropped from marker names,
// so --sentens-- and SenTens both open SENTENS.
TEST(LanguageDefinition, MarkerNamesIgnoreDashesAndCaseButNotALeadingSpace) {
  const LanguageDefinition def = parse({
      "ignored before any marker",
      "//#--sentens--",
      "process",
      "//#SenTens",
      "begin",
      "//# SENTENS",  // name " SENTENS": matches nothing
      "lost",
      "//#--DATA-TYPE--",  // every dash goes, wherever it stands
      "int",
  });
  EXPECT_EQ(def.keywordList, "process\nbegin\nint");
  EXPECT_EQ(def.dataTypes, QStringList{"int"});
}

TEST(LanguageDefinition, AnEmptyLineEndsTheSection) {
  // The empty line right after //#SENTENS closes it at once, so process and end are lost; in
  // SIMBOLS the empty line after ; drops the (.
  const LanguageDefinition def = parse({"//#SENTENS", "", "process", "end", "//#SIMBOLS", ";", "", "("});
  EXPECT_EQ(def.keywordList, "");
  EXPECT_EQ(def.symbols, QStringList{";"});
}

TEST(LanguageDefinition, EntriesGoToTheListsOfTheirSection) {
  const LanguageDefinition def = parse({
      "//#SENTENS", "  process  ", "//not a marker",
      "//#PREPROCESS", "#define",
      "//#DATATYPE", "int", "   ",  // blanks only: an empty entry
      "//#SIMBOLS", "(", ":=",
      "//#MISC", "mouse",
      "//#OTHER", "skipped",
      "//#SENTENS", "end",  // a repeated section appends
      "//#SIMBOLS", ")",
  });
  // Entries are trimmed and kept in order. "//not a marker" lacks the # and stays an entry, and
  // the blank-only line becomes an empty entry. The OTHER section is dropped, and the second
  // SENTENS appends end.
  EXPECT_EQ(def.keywordList, "process\n//not a marker\n#define\nint\n\nend");
  EXPECT_EQ(def.dataTypes, (QStringList{"int", ""}));
  EXPECT_EQ(def.operatorList, "(\n:=\n)");
  EXPECT_EQ(def.symbols, (QStringList{"(", ":=", ")"}));
  EXPECT_EQ(def.miscList, "mouse");
}

TEST(LanguageDefinition, ReadsLfAndCrLinesAlike) {
  // LF and CR both end a line, so if and end are read; the empty line from the second LF ends the
  // section and lost is dropped.
  EXPECT_EQ(parseLanguageDefinition("//#SENTENS\nif\rend\n\nlost").keywordList, "if\nend");
}

TEST(LanguageDefinition, MissingFileIsFatal) {
  TempProgramFolder folder;
  ScriptedUserInterface ui;
  EditorLanguages languages;
  // The temporary folder holds no language file, so loading fails, one critical box is shown and
  // no Fenix language is registered.
  EXPECT_FALSE(LoadLanguageDefinition(ui, languages));
  ASSERT_EQ(ui.shown().size(), 1);
  const auto& box = ui.shown().first();
  EXPECT_EQ(box.text, folder.path() + "/Help/fdl.lan is missing!. Applicatio termited.");
  EXPECT_EQ(box.title, "Fatal error");
  EXPECT_EQ(box.icon, MsgIcon::Critical);
  EXPECT_FALSE(languages.find("Fenix"));
}

TEST(LanguageDefinition, LoadsTheFileInAnyCaseAndRegistersFenix) {
  TempProgramFolder folder;
  // Written as help/FDL.LAN: the file is found whatever the letter case of its folder and name.
  folder.write("help/FDL.LAN", "//#SENTENS\r\nProcess\r\n\r\n//#SIMBOLS\r\n\x80\r\n");
  ScriptedUserInterface ui;
  EditorLanguages languages;
  const auto def = LoadLanguageDefinition(ui, languages);
  ASSERT_TRUE(def);
  EXPECT_TRUE(ui.shown().isEmpty());
  EXPECT_EQ(def->symbols, QStringList{QString(QChar(0x20AC))});  // Windows-1252 euro sign
  const auto fenix = languages.find("fenix");
  ASSERT_TRUE(fenix);
  EXPECT_EQ(fenix->name, "Fenix");
  EXPECT_FALSE(fenix->caseSensitive);
  EXPECT_EQ(fenix->keywords, "Process");
  EXPECT_EQ(fenix->singleLineComment, "//");
  EXPECT_EQ(fenix->multiLineCommentStart, "/*");
  EXPECT_EQ(fenix->multiLineCommentEnd, "*/");
  EXPECT_TRUE(fenix->stringDelimiters.contains('"'));
}

// The shipped fdl.lan must hold these symbols, data types and keywords, with # not a symbol and no
// empty keyword.
TEST(LanguageDefinition, ShippedFileHoldsTheFenixLanguage) {
  TempProgramFolder folder;
  folder.copyLanguageFiles();
  ScriptedUserInterface ui;
  EditorLanguages languages;
  const auto def = LoadLanguageDefinition(ui, languages);
  ASSERT_TRUE(def);
  for (const char* symbol : {"\"", "=", "[", "]", ";", "(", ")", ",", "'"})
    EXPECT_TRUE(def->symbols.contains(symbol)) << symbol;
  EXPECT_FALSE(def->symbols.contains("#"));
  for (const char* type : {"int", "string", "float", "byte", "word", "dword", "pointer"})
    EXPECT_TRUE(def->dataTypes.contains(type)) << type;
  const QStringList keywords = def->keywordList.split('\n');
  for (const char* word : {"process", "function", "begin", "end", "#define", "int", "until"})
    EXPECT_TRUE(keywords.contains(word)) << word;
  EXPECT_FALSE(keywords.contains(""));
}
