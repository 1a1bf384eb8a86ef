/*
 * Tests runSearch and BackgroundSearch over a scope made of files, folders, name patterns and
 * unsaved texts. SetUp writes a small tree into a temporary folder. search() then runs a
 * case-ignoring, whole-word plain-text search and collects each file's result from the callback,
 * and Outcome::of finds one file's result by its path. The tests check which files are searched or
 * skipped and why, how lines and columns are counted after decoding, and how a stop flag, the
 * overall match cap and destroying a background search each end the work.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "base/FileReading.h"
#include "base/Paths.h"
#include "search/BackgroundSearch.h"
#include "support/SpecialFiles.h"
#include "support/WaitUntil.h"

namespace {

// A small game: a main program with its includes, one of them stored in
// Windows-1252, a binary graphics file that holds the name too, a hidden
// folder and a file of another kind.
class SearchFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    main = write("main.prg", "include \"enemies.inc\";\nprocess main()\nbegin\n  enemy_spawn(1);\nend\n");
    enemies = write("enemies.inc", QByteArray("// \xC9nemis: enemy_spawn\r\nprocess enemy_spawn(n)\r\nbegin\r\nend\r\n"));
    // Passing the size keeps the bytes after the embedded zero, which a plain char* constructor
    // would drop.
    graphics = write("gfx/enemy_spawn.fpg", QByteArray("FPG\x1A\x0D\x0A\x00 enemy_spawn", 20));
    write(".backup/old.prg", "enemy_spawn();\n");
    write("notes.txt", "enemy_spawn is the spawner\n");
  }

  QString write(const QString& relative, const QByteArray& bytes) const {
    const QString file = paths::absoluteFile(dir.path() + '/' + relative);
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes);
    return file;
  }

  struct Outcome {
    SearchSummary summary;
    QList<FileSearchResult> files;
    const FileSearchResult* of(const QString& file) const {
      for (const FileSearchResult& r : files)
        if (r.file == file) return &r;
      return nullptr;
    }
  };

  // The braces give a plain-text, case-ignoring, whole-word query. The callback moves each file's
  // result into outcome as it arrives. The default stop flag is a temporary false that lives until
  // the call ends.
  static Outcome search(const SearchScope& scope, const QString& pattern, const std::atomic_bool& stop = false) {
    Outcome outcome;
    outcome.summary = runSearch(scope, *TextMatcher::compile({pattern, false, false, true}), {}, stop,
                                [&outcome](FileSearchResult&& r) { outcome.files.append(std::move(r)); });
    return outcome;
  }

  QTemporaryDir dir;
  QString main, enemies, graphics;
};

}  // namespace

TEST_F(SearchFixture, FolderScopeDecodesAsTheEditorAndSkipsBinaryAndHiddenFiles) {
  SearchScope scope;
  scope.folders << dir.path();
  scope.namePatterns << "*.PRG" << "*.inc" << "*.fpg";
  const Outcome outcome = search(scope, "enemy_spawn");

  EXPECT_EQ(outcome.summary.filesSearched, 3);  // main, enemies, the graphics; not the hidden copy nor notes.txt
  EXPECT_EQ(outcome.summary.filesMatched, 2);
  EXPECT_EQ(outcome.summary.matches, 3);
  const FileSearchResult* inc = outcome.of(enemies);
  ASSERT_TRUE(inc);
  ASSERT_EQ(inc->matches.size(), 2);
  EXPECT_EQ(inc->matches[0].lineText, "// Énemis: enemy_spawn");
  // The column counts decoded characters: in "// Énemis: enemy_spawn" the É is one character, so
  // the name starts at 11.
  EXPECT_EQ(inc->matches[0].column, 11);
  EXPECT_EQ(inc->matches[1].line, 1);
  EXPECT_EQ(inc->format.encoding, TextEncoding::Windows1252);
  const FileSearchResult* fpg = outcome.of(graphics);
  ASSERT_TRUE(fpg);
  // The graphics file is still reported, but it is marked binary and has no matches, even though
  // its bytes hold the name.
  EXPECT_EQ(fpg->skipped, SkipReason::Binary);
  EXPECT_TRUE(fpg->matches.isEmpty());
}

TEST_F(SearchFixture, UnsavedTextIsSearchedInsteadOfTheDiskCopy) {
  SearchScope scope;
  scope.files << main << enemies;
  // main comes through both the list and the folder, and enemies.inc comes only from the list,
  // since "*.prg" does not cover it. Both lead to filesSearched being 2.
  scope.folders << dir.path();  // lists both again: each file is searched once
  scope.namePatterns << "*.prg";
  // The shown text for main stands in for its disk copy, and the result's shownText flag tells
  // which one was used.
  scope.shownTexts.insert(main, "process main()\nbegin\nend\n// enemy_spawn moved here\n");
  const Outcome outcome = search(scope, "enemy_spawn");
  EXPECT_EQ(outcome.summary.filesSearched, 2);
  const FileSearchResult* shown = outcome.of(main);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(shown->shownText);
  ASSERT_EQ(shown->matches.size(), 1);
  EXPECT_EQ(shown->matches[0].line, 3);
}

TEST_F(SearchFixture, UnreadableAndSpecialFilesAreToldNotWaitedFor) {
  const QString fifo = dir.path() + "/pipe.prg";
  // A FIFO can block a plain read. Here it must come back as Unreadable with kNotAFile, in scope
  // order, followed by the missing file and then main.
  ASSERT_TRUE(specialfiles::makeFifo(fifo));
  SearchScope scope;
  scope.files << fifo << dir.path() + "/gone.prg" << main;
  const Outcome outcome = search(scope, "enemy_spawn");
  ASSERT_EQ(outcome.files.size(), 3);
  EXPECT_EQ(outcome.files[0].skipped, SkipReason::Unreadable);
  EXPECT_EQ(outcome.files[0].problem, kNotAFile);
  EXPECT_EQ(outcome.files[1].skipped, SkipReason::Unreadable);
  EXPECT_EQ(outcome.files[2].matches.size(), 1);
}

// A stop, or too many matches in all, end the search where it is.
TEST_F(SearchFixture, StopAndTheOverallCapEndTheSearchWhereItIs) {
  for (int i = 0; i < 50; ++i) write(QString("many/f%1.prg").arg(i), "enemy_spawn enemy_spawn\n");
  SearchScope scope;
  scope.folders << dir.path() + "/many";
  std::atomic_bool stop{false};
  SearchSummary summary = runSearch(scope, *TextMatcher::compile({"enemy_spawn"}), {}, stop,
                                    [&stop](FileSearchResult&&) { stop = true; });
  EXPECT_TRUE(summary.stopped);
  EXPECT_EQ(summary.filesSearched, 1);

  // Cleared, or the second run would be stopped at once.
  stop = false;
  SearchLimits limits;
  // Each file holds two matches: 3 files give 6, which is under 7, and the fourth file brings the
  // total to 8. That file is finished before the cap ends the search, which is why summary.matches
  // is 8 and not 7.
  limits.matchesInAll = 7;
  summary = runSearch(scope, *TextMatcher::compile({"enemy_spawn"}), limits, stop, [](FileSearchResult&&) {});
  EXPECT_TRUE(summary.capped);
  EXPECT_FALSE(summary.stopped);
  EXPECT_EQ(summary.filesSearched, 4);
  EXPECT_EQ(summary.matches, 8);
}

// The results arrive on the interface thread file by file; destroying a
// running search stops it and waits for its thread.
TEST_F(SearchFixture, BackgroundSearchStreamsResultsAndEndsCleanly) {
  SearchScope scope;
  scope.folders << dir.path();
  // The query is case-ignoring plain text without whole word, and the search uses the default
  // limits. The scope is the whole fixture folder.
  auto search = std::make_unique<BackgroundSearch>(scope, *TextMatcher::compile({"enemy_spawn"}));
  int files = 0;
  std::optional<SearchSummary> finished;
  QObject::connect(search.get(), &BackgroundSearch::fileDone, [&files](const FileSearchResult&) { ++files; });
  QObject::connect(search.get(), &BackgroundSearch::finished, [&finished](const SearchSummary& s) { finished = s; });
  search->start();
  EXPECT_TRUE(search->isRunning());
  ASSERT_TRUE(waitUntil([&] { return finished.has_value(); }));
  EXPECT_FALSE(search->isRunning());
  // With no name patterns every visible file is a result, and the hidden folder is still left out.
  // The matches are main 1, enemies 2 and notes 1, which makes 4.
  EXPECT_EQ(files, 4);  // main, enemies, notes and the skipped graphics
  EXPECT_EQ(finished->matches, 4);

  // Two thousand files keep the new search busy, so reset destroys it while it is still running.
  // The destructor has to stop the search and wait for its thread before the test can end.
  for (int i = 0; i < 2000; ++i) write(QString("many/f%1.prg").arg(i), "enemy_spawn\n");
  search = std::make_unique<BackgroundSearch>(scope, *TextMatcher::compile({"enemy_spawn"}));
  search->start();
  search.reset();
}
