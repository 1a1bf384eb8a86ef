/*
 * Tests graphicfilelink. literalAt returns the string literal under a column of a source line when
 * it names a graphics file, and an empty string otherwise; comments are skipped. resolve maps such
 * a name to an existing file under a game folder, matching letter case loosely and accepting
 * backslashes and "..".
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "inspector/GraphicFileLink.h"

namespace {

TEST(GraphicFileLink, OnlyAStringNamingAGraphicsFileIsALink) {
  // Fenix strings have no escapes: one backslash is a backslash.
  const QString line = QStringLiteral("  f = load_fpg(\"gfx\\Ships.FPG\"); say('it''s.map'); // \"note.fnt\"");
  // Columns count from 0: in the line above the opening quote is at 15, and the 13-character name
  // fills 16 to 28, putting the closing quote at 29.
  const struct {
    const char* what;
    int column;
    QString literal;
  } cases[] = {
      {"the opening quote", 15, "gfx\\Ships.FPG"},
      {"inside the name", 20, "gfx\\Ships.FPG"},
      {"the closing quote", 29, "gfx\\Ships.FPG"},
      {"the call's name", 8, ""},
      {"a doubled quote inside single quotes", 41, "it's.map"},
      {"a string in a comment", 56, ""},
      {"past the end", 200, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(graphicfilelink::literalAt(line, c.column), c.literal);
  }
  // A quoted .prg name is not a graphics file, so no link.
  EXPECT_EQ(graphicfilelink::literalAt(QStringLiteral("say(\"title.prg\");"), 6), "");
  EXPECT_EQ(graphicfilelink::literalAt(QStringLiteral("/* \"a.map\" */ b = \"c.map\";"), 4), "");
  // A comment closed earlier on the line does not hide a string after it.
  EXPECT_EQ(graphicfilelink::literalAt(QStringLiteral("/* \"a.map\" */ b = \"c.map\";"), 20), "c.map");
  // An unterminated string still yields its text up to the end of the line.
  EXPECT_EQ(graphicfilelink::literalAt(QStringLiteral("x = \"open.fnt"), 8), "open.fnt");
}

TEST(GraphicFileLink, ANameIsFoundAsAWindowsGameWritesIt) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("game/GFX")));
  // Opening for writing creates the empty files resolve must find.
  QFile(dir.filePath(QStringLiteral("game/GFX/ships.fpg"))).open(QIODevice::WriteOnly);
  QFile(dir.filePath(QStringLiteral("game/menu.fnt"))).open(QIODevice::WriteOnly);
  const QString game = dir.filePath(QStringLiteral("game"));
  // "gfx\Ships.FPG" reaches GFX/ships.fpg despite the differing case and the backslash.
  EXPECT_EQ(graphicfilelink::resolve(game, QStringLiteral("gfx\\Ships.FPG")), game + "/GFX/ships.fpg");
  EXPECT_EQ(graphicfilelink::resolve(game, QStringLiteral("GFX/../menu.fnt")), game + "/menu.fnt");
  EXPECT_EQ(graphicfilelink::resolve(game, game + "/menu.fnt"), game + "/menu.fnt");
  EXPECT_EQ(graphicfilelink::resolve(game, QStringLiteral("missing.map")), "");
  // A name that resolves to a folder is not a link.
  EXPECT_EQ(graphicfilelink::resolve(game, QStringLiteral("gfx")), "");  // a folder
  // A drive-letter path is not found here, even though menu.fnt exists in the game folder.
  EXPECT_EQ(graphicfilelink::resolve(game, QStringLiteral("C:\\game\\menu.fnt")), "");
  EXPECT_EQ(graphicfilelink::resolve(QString(), QStringLiteral("menu.fnt")), "");
}

}  // namespace
