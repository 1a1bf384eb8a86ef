/*
 * Tests FunctionPrototypes, which reads an INI-style file where each [section] names a built-in
 * function. Each section holds a QOfPrototipes count with Prototipe, Prototipe2, Prototipe3
 * entries. of() gives a function's prototypes and names() gives every section in file order.
 * FunctionPrototypeFile keeps such a file and reads it anew when it changes on disk.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "base/Cp1252.h"
#include "language/FunctionPrototypeFile.h"
#include "language/FunctionPrototypes.h"

TEST(FunctionPrototypes, ReadsEachSectionsPrototypes) {
  // Encoded as Windows-1252 so that librería reaches the parser as file bytes, the way the file
  // lies on disk.
  const QByteArray file = cp1252::encode(QString::fromUtf8(
      "[put]\r\nQOfPrototipes=1\r\nPrototipe=put(int librería, int x)\r\n\r\n"
      "[exit]\r\nQOfPrototipes=3\r\nPrototipe=exit(string texto, int valor)\r\nPrototipe2=exit(string)\r\n"
      "Prototipe3=exit()\r\n"
      "[broken]\r\nQOfPrototipes=many\r\nPrototipe=broken()\r\n"
      "[none]\r\nPrototipe=none()\r\n"
      "[huge]\r\nQOfPrototipes=2000000000\r\nPrototipe=huge()\r\n"
      "[gaps]\r\nQOfPrototipes=3\r\nPrototipe=gaps(a)\r\nPrototipe3=gaps(a, b, c)\r\nOther=1\r\n"
      "[PUT]\r\nQOfPrototipes=1\r\nPrototipe=second put()\r\n"));
  const FunctionPrototypes prototypes = FunctionPrototypes::fromBytes(file);
  // Asked in upper case, put finds its [put] section, and the later [PUT] section neither adds to
  // nor replaces that answer.
  EXPECT_EQ(prototypes.of("PUT"), QStringList({QString::fromUtf8("put(int librería, int x)")}));
  EXPECT_EQ(prototypes.of("exit"), QStringList({"exit(string texto, int valor)", "exit(string)", "exit()"}));
  EXPECT_TRUE(prototypes.of("broken").isEmpty());  // the count is not a number
  EXPECT_TRUE(prototypes.of("none").isEmpty());    // no count
  EXPECT_EQ(prototypes.of("huge"), QStringList({"huge()"}));  // a damaged count allocates nothing
  // A count of 3 with Prototipe2 absent keeps the two entries present, and the Other key is
  // ignored.
  EXPECT_EQ(prototypes.of("gaps"), QStringList({"gaps(a)", "gaps(a, b, c)"}));
  EXPECT_TRUE(prototypes.of("missing").isEmpty());
  // Every section names a built-in function, in file order, repeated ones too.
  EXPECT_EQ(prototypes.names(), QStringList({"put", "exit", "broken", "none", "huge", "gaps", "PUT"}));
  EXPECT_TRUE(FunctionPrototypes::load("/nonexistent/functions.lan").of("put").isEmpty());
}

// The file is read once, and again when it changes on disk; a missing file
// or a folder in its place gives no functions.
TEST(FunctionPrototypes, TheFileIsReadAgainWhenItChanges) {
  QTemporaryDir dir;
  const QString path = dir.filePath("functions.lan");
  const auto write = [&](const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  };
  // Made before the file exists, so the first answer has no names.
  const FunctionPrototypeFile file(path);
  EXPECT_TRUE(file.current().names().isEmpty());

  write("[say]\r\nQOfPrototipes=1\r\nPrototipe=say(string texto)\r\n");
  EXPECT_EQ(file.current().names(), QStringList{"say"});

  // A section with no count or entries still shows up in names().
  write("[say]\r\nQOfPrototipes=1\r\nPrototipe=say(string texto)\r\n[rand]\r\n");
  EXPECT_EQ(file.current().names(), QStringList({"say", "rand"}));
  EXPECT_EQ(file.current().of("say"), QStringList{"say(string texto)"});

  ASSERT_TRUE(QFile::remove(path));
  // A folder now sits at the path, which reads as no functions.
  ASSERT_TRUE(QDir().mkdir(path));
  EXPECT_TRUE(file.current().names().isEmpty());
}
