/*
 * Tests cInifile reading and writing profile-style files in a temporary program folder. Each
 * helper builds a fresh cInifile from the current path, so every read or write goes to the file
 * anew, and a test can point path elsewhere between calls. The cases cover case-insensitive
 * lookup, quotes and blanks, long values, in-place edits, deletions, listing, Windows-1252 text
 * and CLngDefault's number parsing.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "base/cInifile.h"
#include "support/TempProgramFolder.h"

namespace {

class IniFileTest : public ::testing::Test {
 protected:
  void write(const QByteArray& bytes) { folder.write("test.ini", bytes); }
  QByteArray bytes() const { return folder.read("test.ini"); }
  cInifile at(const QString& section) const { return cInifile(path, section); }
  QString read(const QString& section, const QString& key, const QString& fallback = {}) const {
    cInifile ini = at(section);
    ini.setKey(key);
    ini.setDefault(fallback);
    return ini.Value();
  }
  // The return code of the write.
  int32_t put(const QString& section, const QString& key, const QString& value) const {
    cInifile ini = at(section);
    ini.setKey(key);
    ini.setValue(value);
    return ini.LastReturnCode();
  }

  TempProgramFolder folder;
  // Initialised after folder, which is declared first, so folder.file already names a file in the
  // temporary folder.
  QString path = folder.file("test.ini");
};

// The first of [Run]/[run] wins, and so does the first of first/FIRST. Matching quotes are
// stripped, but mismatched or lone ones are kept. Blanks around key and value go, a line without =
// is no key, and a bare CR or LF ends a line.
TEST_F(IniFileTest, ReadsValuesByTheProfileFileRules) {
  write("[Run]\r\nDebug = True \r\n[run]\r\ndebug=second\r\n[Other]\r\n"
        "q=\"quoted\"\r\ns='single'\r\nm=\"mixed'\r\nhalf=\"open\r\nempty=\r\n  spaced key  =  v  w  \r\n"
        "noequals\r\nfirst=1\r\nFIRST=2\n[Last]\rlf=lf\n");
  struct Case { const char* section; const char* key; const char* expected; };
  for (const Case& c : {Case{"run", "DEBUG", "True"}, Case{"Other", "q", "quoted"}, Case{"Other", "s", "single"},
                        Case{"Other", "m", "\"mixed'"}, Case{"Other", "half", "\"open"}, Case{"Other", "empty", ""},
                        Case{"Other", "spaced key", "v  w"}, Case{"Other", "first", "1"},
                        Case{"Last", "lf", "lf"}, Case{"Other", "noequals", "dflt"}, Case{"None", "x", "dflt"}})
    EXPECT_EQ(read(c.section, c.key, "dflt"), c.expected) << c.section << "/" << c.key;
}

// No file is written here, so the default is read, stripped only at its end: " " becomes empty,
// and LastReturnCode starts at 0.
TEST_F(IniFileTest, DefaultLosesItsTrailingBlanksAndMissingFileReadsDefault) {
  EXPECT_EQ(read("Run", "FenixPath", " "), "");
  EXPECT_EQ(read("Run", "X", " a b  "), " a b");
  EXPECT_EQ(at("Run").LastReturnCode(), 0);
}

TEST_F(IniFileTest, LongValuesAreCutAfter2499Characters) {
  put("S", "k", QString(3000, 'x'));
  EXPECT_EQ(read("S", "k"), QString(2499, 'x'));
}

// "a"/"X" finds [A]/x and rewrites it with the new spelling. A new key goes after the section's
// last key, before the blank line, and an unknown section is added at the end after a blank line.
// A path to a file that does not exist yet creates it.
TEST_F(IniFileTest, WritesInPlaceAppendsAndCreates) {
  write("[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3\r\n");
  put("a", "X", "10");
  put("A", "new", "n");
  EXPECT_NE(put("C", "c", "c"), 0);
  EXPECT_EQ(bytes(), "[A]\r\nX=10\r\ny=2\r\nnew=n\r\n\r\n[B]\r\nz=3\r\n\r\n[C]\r\nc=c\r\n");
  QTemporaryDir dir;
  path = dir.path() + "/fresh.ini";
  put("Run", "Debug", "True");
  EXPECT_EQ(read("Run", "Debug"), "True");
}

// An empty value removes the key and an empty key removes the whole section, so only [T] is left;
// setINISection on it then leaves the file empty.
TEST_F(IniFileTest, RemovesNulsAndDeletesKeysAndSections) {
  put("S", "k", QString("a") + QChar(0) + "b");
  EXPECT_EQ(read("S", "k"), "ab");
  put("S", "other", "o");
  put("S", "k", "");
  EXPECT_EQ(read("S", "k", "gone"), "gone");
  put("T", "t", "t");
  put("S", "", "ignored");
  EXPECT_EQ(bytes(), "[T]\r\nt=t\r\n");
  at("T").setINISection("anything");
  EXPECT_EQ(bytes(), "");
}

TEST_F(IniFileTest, AFailedWriteReportsZero) {
  path = folder.file("missing/folder/x.ini");
  EXPECT_EQ(put("S", "k", "v"), 0);
  cInifile ini = at("S");
  EXPECT_FALSE(ini.write("k", "v"));
  EXPECT_FALSE(ini.Success());
}

// INISection lists the keys, each ending in NUL. The nameless [] section is not enumerated, and
// enumerating an absent section empties names and sets count to 0.
TEST_F(IniFileTest, ListsAndEnumeratesSectionsAndKeys) {
  write("[One]\r\na=1\r\nb=2\r\n[]\r\n[Two]\r\n");
  cInifile ini = at("one");
  EXPECT_EQ(ini.INISection(), QString("a") + QChar(0) + "b" + QChar(0));
  QStringList names;
  int count = -1;
  ini.EnumerateAllSections(names, count);
  EXPECT_EQ(names, QStringList({"One", "Two"}));
  EXPECT_EQ(count, 2);
  ini.EnumerateCurrentSection(names, count);
  EXPECT_EQ(names, QStringList({"a", "b"}));
  at("absent").EnumerateCurrentSection(names, count);
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(names.isEmpty());
}

// 1000 headers give a list longer than kMaxListLength, so it is cut; enumeration counts only names
// ended by a NUL, leaving out a partial name at the cut.
TEST_F(IniFileTest, SectionListIsCutAt8190CharactersDroppingThePartialName) {
  QByteArray text;
  for (int i = 0; i < 1000; ++i) text += "[section" + QByteArray::number(i) + "]\r\n";
  write(text);
  const cInifile ini = at("");
  const QString list = ini.Sections();
  EXPECT_EQ(list.size(), cInifile::kMaxListLength);
  QStringList names;
  int count = 0;
  ini.EnumerateAllSections(names, count);
  EXPECT_TRUE(list.endsWith(QChar(0)) || !list.endsWith(names.back()));
  EXPECT_EQ(names.front(), "section0");
  EXPECT_EQ(names.size(), list.count(QChar(0)));
}

TEST_F(IniFileTest, KeepsWindows1252Bytes) {
  write("[S]\r\nname=Pe\xf1" "a \x80\r\n");
  EXPECT_EQ(read("S", "name"), QString::fromUtf8("Peña €"));
  put("S", "other", QString::fromUtf8("ü"));
  EXPECT_EQ(bytes(), "[S]\r\nname=Pe\xf1" "a \x80\r\nother=\xfc\r\n");
}

// Halves round to even, so 12.5 gives 12 and 13.5 gives 14; text that is no number, or too large,
// returns the fallback.
TEST(CLngDefault, ReadsWholeNumbersRoundingHalvesToEven) {
  struct Case { const char* text; long fallback; long expected; };
  for (const Case& c : {Case{"12.5", 0, 12}, Case{"13.5", 0, 14}, Case{"FAIL", 7, 7}, Case{" 42 ", 0, 42},
                        Case{"-3", 0, -3}, Case{"", 5, 5}, Case{"1e3", 0, 1000}, Case{"99999999999", 1, 1},
                        Case{"nan", 2, 2}})
    EXPECT_EQ(cInifile::CLngDefault(c.text, c.fallback), c.expected) << c.text;
}

}  // namespace
