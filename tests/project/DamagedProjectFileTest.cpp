/*
 * Checks that loading a foreign, other-version, truncated or impossible project file fails with
 * one critical message and leaves the loaded project untouched. Each case starts from the
 * new-project fixture loaded in SetUp. It writes replacement bytes over game.cvp and calls
 * expectRejected, which reloads, checks the messages and writes the project again to compare it
 * with the fixture. withInt32 and withInt16 patch a copy of the fixture at a fixed offset, so each
 * case changes only one field.
 */
#include <gtest/gtest.h>

#include <QtEndian>

#include "ProjectTestSupport.h"
#include "project/ProjectFileFormat.h"

namespace {

// Byte positions, within the new-project fixture, of the version field, the project name's length
// and the category count; the patches below rely on that fixture's layout.
constexpr int kVersionOffset = 15;
constexpr int kNameLengthOffset = 17;
constexpr int kCategoryCountOffset = 39;

// Takes the bytes by value and returns the patched copy, so the caller's fixture stays intact;
// offset plus the value's size must lie inside the array.
QByteArray withInt32(QByteArray bytes, int offset, int32_t value) {
  qToLittleEndian(value, bytes.data() + offset);
  return bytes;
}

QByteArray withInt16(QByteArray bytes, int offset, int16_t value) {
  qToLittleEndian(value, bytes.data() + offset);
  return bytes;
}

}  // namespace

// A project holding the new-project file; each case replaces the file on disk
// with bad bytes and loads again.
class DamagedProjectFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.touch("game.cvp", projectFixture("new.cvp"));
    folder.touch("src/main.prg");
    project.setFilename(folder.projectFile());
    ASSERT_TRUE(project.LoadProject());
  }

  // Loads `bytes`; expects a refusal with exactly one box saying `reason`
  // and the project exactly as it was.
  void expectRejected(const QByteArray& bytes, const QString& reason, const std::string& what) {
    folder.touch("game.cvp", bytes);
    // Clearing first makes the message check cover this load alone.
    folder.ui.clear();
    EXPECT_FALSE(project.LoadProject()) << what;
    EXPECT_EQ(folder.ui.messages(), QStringList({folder.projectFile() + "\r\n\r\n" + reason})) << what;
    if (!folder.ui.shown().isEmpty()) {
      EXPECT_EQ(folder.ui.shown().first().icon, MsgIcon::Critical);
    }
    // Writing the project again and matching the fixture shows that a failed load changed nothing
    // in memory.
    EXPECT_EQ(writeProjectFile(project), projectFixture("new.cvp")) << what;
  }

  ProjectFolder folder;
  cProject project{folder.ui};
};

TEST_F(DamagedProjectFileTest, ForeignFilesAndOtherVersions) {
  const QByteArray good = projectFixture("new.cvp");
  expectRejected(QByteArray(good).replace("teskproject", "TESKPROJECT"), "Unrecognized file format!", "capitals");
  expectRejected(QByteArray(), "Unrecognized file format!", "empty");
  expectRejected("PK\x03\x04 a zip", "Unrecognized file format!", "zip");
  // Versions on both sides of the accepted one, and a negative one, all give the same message.
  for (int16_t version : {1, 3, -1})
    expectRejected(withInt16(good, kVersionOffset, version), "Incompatible CVP version!", std::to_string(version));
}

TEST_F(DamagedProjectFileTest, EveryTruncationIsRefusedWhole) {
  const QByteArray rich = projectFixture("rich.cvp");
  for (int size = 0; size < rich.size(); ++size) {
    // Cuts shorter than 15 bytes, the position of the version, leave the leading signature
    // incomplete and must read as a foreign file; every longer cut must be reported as damage,
    // never loaded as a partial project.
    const bool signatureWhole = size >= 15;
    expectRejected(rich.left(size),
                   signatureWhole ? "The project file is damaged and cannot be read!" : "Unrecognized file format!",
                   "cut at " + std::to_string(size));
  }
}

TEST_F(DamagedProjectFileTest, CountsAndLengthsThatCannotFitAreRefused) {
  const QByteArray good = projectFixture("new.cvp");
  const QString damaged = "The project file is damaged and cannot be read!";
  expectRejected(withInt32(good, kCategoryCountOffset, -1), damaged, "negative count");
  expectRejected(withInt32(good, kCategoryCountOffset, INT32_MAX), damaged, "huge count");
  expectRejected(withInt32(good, kCategoryCountOffset, 48), damaged, "count just too big");
  expectRejected(withInt32(good, kNameLengthOffset, INT32_MAX), damaged, "huge text");
  // A length of zero or less is an empty text, as it always was.
  QByteArray negativeName = withInt32(good, kNameLengthOffset, -5);
  // Drops the 10 bytes after the length field, so the fields after the name line up again once the
  // loader reads no text for the non-positive length.
  negativeName.remove(kNameLengthOffset + 4, 10);
  folder.touch("game.cvp", negativeName);
  EXPECT_TRUE(project.LoadProject());
  EXPECT_EQ(project.projectName(), "");
}

TEST_F(DamagedProjectFileTest, UnreadableFiles) {
  project.setFilename(folder.path("missing.cvp"));
  EXPECT_FALSE(project.LoadProject());
  ASSERT_EQ(folder.ui.messages().size(), 1);
  EXPECT_TRUE(folder.ui.messages().first().startsWith(folder.path("missing.cvp") +
                                                      "\r\n\r\nThe project file cannot be opened: "));
  QDir().mkpath(folder.path("dir.cvp"));
  project.setFilename(folder.path("dir.cvp"));
  EXPECT_FALSE(project.LoadProject());
  EXPECT_EQ(writeProjectFile(project), projectFixture("new.cvp"));
  // The directory and the empty name both fail; the final count of two shows they add only one
  // message between them to the one for the missing file.
  project.setFilename("");
  EXPECT_FALSE(project.LoadProject());
  EXPECT_EQ(folder.ui.messages().size(), 2);
}
