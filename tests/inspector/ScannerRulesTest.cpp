/*
 * Checks that SourceScanner turns small programs into the expected symbol records. Each program is
 * written as main.prg into a fresh SourceFolder and scanned into a fresh SymbolStore through a
 * FakeScannerHost. describe() then turns the store into comparable lines. A table of cases drives
 * the first test, and the second swaps in upper-case type words. The third gives the host an open
 * document for main.prg, then scans again to see whether the file is read a second time.
 */
#include <gtest/gtest.h>

#include "inspector/InspectorTestSupport.h"
#include "inspector/SourceScanner.h"

namespace {

// One rule of the scanner: name labels failures, source is the file's exact bytes, and expected
// lists the describe() lines in store order.
struct RuleCase {
  const char* name;
  const char* source;
  QStringList expected;  // see describe(): key, #icon, kind/section, ^father, (parameters)
};

const std::vector<RuleCase> kRuleCases = {
    {"process with parameters, and a list going on to the next line",
     "process hero(int x, y)\nprocess walker(\n  int x)\n",
     {"process|hero|@main.prg #0 process (int x, y)", "process|walker|@main.prg #0 process ( )"}},
    {"global section, tabs and CR line ends",
     "global\r\tint\tscore;\r  string name;\rend\r",
     {"2|4|score||@main.prg #4 var/global", "3|4|name||@main.prg #4 var/global"}},
    {"private variables belong to the process; the body is skipped",
     "process p()\nprivate\n  int a;\nbegin\n  int b;\nend\n",
     {"process|p|@main.prg #0 process ()",
      "3|1|a|process|p|@main.prg|@main.prg #1 var/private ^process|p|@main.prg"}},
    {"type members, and nothing recorded after its end",
     "type point\n  int x;\n  int y;\nend\nstray;\n",
     {"type|point|@main.prg #2 type", "2|6|x|type|point|@main.prg|@main.prg #6 var/type ^type|point|@main.prg",
      "3|6|y|type|point|@main.prg|@main.prg #6 var/type ^type|point|@main.prg"}},
    {"struct in a global section, and a variable after its end",
     "global\n  struct pos\n    int x;\n  end\n  int lives;\nend\n",
     {"global|pos||@main.prg #2 struct", "3|6|x|global|pos||@main.prg|@main.prg #6 var/struct ^global|pos||@main.prg",
      "5|4|lives||@main.prg #4 var/global"}},
    {"nested structs: the outer end keeps the outer struct as father",
     "global\n  struct a\n    int x;\n    struct b\n      int y;\n    end\n    int z;\n  end\n  int w;\nend\n",
     {"global|a||@main.prg #2 struct", "3|6|x|global|a||@main.prg|@main.prg #6 var/struct ^global|a||@main.prg",
      "struct|b|global|a||@main.prg|@main.prg #2 struct ^global|a||@main.prg",
      "5|6|y|struct|b|global|a||@main.prg|@main.prg|@main.prg #6 var/struct "
      "^struct|b|global|a||@main.prg|@main.prg",
      "7|6|z|global|a||@main.prg|@main.prg #6 var/struct ^global|a||@main.prg",
      "9|4|w|global|a||@main.prg|@main.prg #4 var/global ^global|a||@main.prg"}},
    {"#define makes a type word and no record",
     "#define MAXLEN 10\nglobal\n  maxlen level;\nend\n",
     {"3|4|level||@main.prg #4 var/global"}},
    {"a comment opened after code keeps the code; the closing line keeps its //",
     "global int a; /* start\nstill global int hidden;\n*/ global int b; // int c;\n",
     {"1|4|a||@main.prg #4 var/global", "3|4|b||@main.prg #4 var/global", "3|4|c||@main.prg #4 var/global"}},
    {"a /* before the first */ keeps the comment open",
     "/* one\n/* two */ global int lost;\nglobal int lost2;\n*/ global int kept;\n",
     {"4|4|kept||@main.prg #4 var/global"}},
    {"a closed comment joins the text around it without a space",
     "global int a/* x */b; // int c;\n",
     {"1|4|ab||@main.prg #4 var/global"}},
    {"a repeated type name drops the row: the next word becomes the type",
     "type t\nend\ntype t\n  surprise\nend\n",
     {"type|t|@main.prg #2 type", "type|surprise|@main.prg #2 type"}},
    {"typed functions are named by their name, not by their type word",
     "int sum(a, b)\nbegin end\nint twice(n)\nbegin end\nfunction string label(int v)\nbegin end\n"
     "type point\nend\npoint made(x)\nbegin end\n",
     {"function|sum|@main.prg #5 function (a, b)", "function|twice|@main.prg #5 function (n)",
      "function|label|@main.prg #5 function (int v)", "type|point|@main.prg #2 type",
      "function|made|@main.prg #5 function (x)"}},
    {"names after = are skipped up to ;, and array sizes up to ]",
     "global\n  string title = \"Space war\", hint;\n  string names[2], last;\nend\n",
     {"2|4|title||@main.prg #4 var/global", "3|4|names||@main.prg #4 var/global",
      "3|4|last||@main.prg #4 var/global"}},
    {"a string in a declaration is skipped up to its closing quote",
     "global\n  \"stray text\" int kept;\nend\n",
     {"2|4|kept||@main.prg #4 var/global"}},
    {"import, const and local; sections other than private drop the father",
     "import \"mod_video\";\nconst\n  MAX_SHOTS = 10;\nend\nprocess p()\nlocal\n  energy;\nend\n",
     {"import|mod_video|@main.prg #7 import", "3|6|MAX_SHOTS||@main.prg #6 var/const",
      "process|p|@main.prg #0 process ()", "7|3|energy||@main.prg #3 var/local"}},
    {"nested blocks in a body end at their own end",
     "process p()\nbegin\n  if (a) loop x = 1; end end\n  global int notdecl;\nend\nglobal int g;\n",
     {"process|p|@main.prg #0 process ()", "6|4|g||@main.prg #4 var/global"}},
    {"a word of blanks only is no name",
     "global\n\u00A0\n/* c */  int kept;\nend\n",
     {"3|4|kept||@main.prg #4 var/global"}},
    {"the same name twice in one statement is recorded once",
     "global int a, a;\na;\nend\n",
     {"1|4|a||@main.prg #4 var/global", "2|4|a||@main.prg #4 var/global"}},
    {"a struct outside any section: the variable after its end has no image",
     "struct s\nend x;\n",
     {"|s||@main.prg #2 struct", "2|-1|x||@main.prg #-1 var"}},
};

}  // namespace

// Each case gets its own folder, store and host, so records from one case can't reach the next;
// SCOPED_TRACE puts the case name on any failure.
TEST(SourceScanner, RulesOfTheStateMachine) {
  for (const RuleCase& rule : kRuleCases) {
    SCOPED_TRACE(rule.name);
    SourceFolder folder;
    const QString main = folder.write("main.prg", QByteArray(rule.source));
    SymbolStore store;
    FakeScannerHost host;
    SourceScanner scanner(store, shippedLanguage(), host);
    // ScanFile answers with the file it scanned, here the main source itself.
    EXPECT_EQ(scanner.ScanFile(main), main);
    EXPECT_EQ(describe(store, folder), rule.expected);
  }
}

// With the type list holding only INT, the lower-case int still declares a global and Int still
// opens a typed function, which is named f and not Int.
TEST(SourceScanner, TypeWordsMatchInAnyLetterCase) {
  LanguageDefinition language = shippedLanguage();
  language.dataTypes = QStringList{"INT"};
  SourceFolder folder;
  const QString main = folder.write("main.prg", "global int a;\nend\nInt f(x)\nbegin end\n");
  SymbolStore store;
  FakeScannerHost host;
  SourceScanner(store, language, host).ScanFile(main);
  EXPECT_EQ(describe(store, folder),
            QStringList({"1|4|a||@main.prg #4 var/global", "function|f|@main.prg #5 function (x)"}));
}

// The host's open document for main.prg stands in for the file on disk, so the record comes from
// unsaved and not from on_disk.
TEST(SourceScanner, OpenDocumentsAndTheProgramsMainSource) {
  SourceFolder folder;
  const QString main = folder.write("main.prg", "process on_disk()\n");
  FakeScannerHost host;
  host.documents[main] = {"process unsaved()\n", true};
  SymbolStore store;
  SourceScanner scanner(store, shippedLanguage(), host);
  scanner.ScanFile(main);
  EXPECT_EQ(describe(store, folder), QStringList{"process|unsaved|@main.prg #0 process ()"});
  // One status text while collecting, then an empty one that clears it once the scan ends.
  EXPECT_EQ(host.statusTexts, QStringList({"Collecting info about the project", ""}));

  // An open, unchanged document whose symbols are known is not read again.
  host.documents[main] = {"process changed()\n", false};
  // Cleared so the checks below see only what this second scan reports.
  host.statusTexts.clear();
  scanner.ScanFile(main);
  // The store keeps the record from the first scan and no status text is set, so nothing was
  // collected this time.
  EXPECT_EQ(describe(store, folder), QStringList{"process|unsaved|@main.prg #0 process ()"});
  EXPECT_TRUE(host.statusTexts.isEmpty());
}
