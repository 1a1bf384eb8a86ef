/*
 * Checks the help files placed in the build's program folder against the function table they come
 * from. readTable gathers the callable names in order with their overload counts. The prototype
 * file is read back section by section through cInifile, and byte by byte for its encoding and
 * line ends. The HTML pages are checked for links in both directions and rendered in a
 * QTextBrowser, following a link as a click would.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QUrl>

#include "base/cInifile.h"

// The function prototypes and help pages as the build ships them, checked
// against the function table they are generated from.

namespace {

// The folder comes from a compile-time definition, so these tests read the files as the build
// placed them.
const QString kProgramDir = QStringLiteral(CORVANE_BUILD_PROGRAM_DIR);
const QString kFunctionsLan = kProgramDir + QStringLiteral("/Help/functions.lan");
const QString kHelpDir = kProgramDir + QStringLiteral("/Help/fenix");
// The top page of the function index, which every function page must link back to.
const QString kIndexPage = QStringLiteral("func.php-frame=top.htm");

QByteArray readBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString readUtf8(const QString& path) { return QString::fromUtf8(readBytes(path)); }

// Callable function names of the table (lower case, first appearance first)
// and how many rows (overloads) each has.
struct FunctionTable {
  QStringList names;
  QMap<QString, int> overloads;
};

FunctionTable readTable() {
  FunctionTable table;
  // The table lies at a path relative to the test data folder.
  const QString tsv = readUtf8(QStringLiteral(CORVANE_TEST_DATA "/../../data/fenix/functions.tsv"));
  const QStringList lines = tsv.split('\n', Qt::SkipEmptyParts);
  // Names starting with '#' are internal and skipped. Each further row with a name adds one
  // overload, so three rows for exit give 3.
  for (qsizetype i = 1; i < lines.size(); ++i) {  // line 0 is the header
    const QString name = lines[i].section('\t', 0, 0).toLower();
    if (name.startsWith('#')) continue;
    // A name enters the list only at its first row, which keeps table order for the section
    // comparison.
    if (!table.overloads.contains(name)) table.names << name;
    ++table.overloads[name];
  }
  return table;
}

QString lanValue(const QString& section, const QString& key) {
  cInifile ini(kFunctionsLan, section);
  ini.setKey(key);
  // With an empty default, a missing section or key reads as an empty string, as the #copy# and
  // Prototipe4 cases expect.
  ini.setDefault(QString());
  return ini.Value();
}

QStringList linksIn(const QString& html) {
  QStringList links;
  static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
  // Collects every double-quoted href value in document order. Other quoting is not matched.
  for (const auto& match : href.globalMatch(html)) links << match.captured(1);
  return links;
}

// The page name holds the upper-cased function name, so rand gives func.php-func=RAND.htm.
QString pageOf(const QString& name) { return QStringLiteral("func.php-func=") + name.toUpper() + ".htm"; }

}  // namespace

TEST(ShippedFunctionHelp, SectionsAreTheTableFunctionsInTableOrder) {
  const FunctionTable table = readTable();
  ASSERT_EQ(table.names.size(), 261);  // 262 names in the table, one internal

  const cInifile ini(kFunctionsLan);
  QStringList sections;
  int count = 0;
  ini.EnumerateAllSections(sections, count);
  EXPECT_EQ(count, table.names.size());
  // The sections must be the table's names in the same order, and each QOfPrototipes must equal
  // that name's row count.
  EXPECT_EQ(sections, table.names);
  for (const QString& name : table.names)
    EXPECT_EQ(lanValue(name, QStringLiteral("QOfPrototipes")).toInt(), table.overloads[name]) << name.toStdString();
}

TEST(ShippedFunctionHelp, PrototypesReadBackThroughTheIniStore) {
  struct Case {
    const char* section;
    const char* key;
    QString expected;
  };
  // The first prototype's key has no number, later ones are Prototipe2, Prototipe3 and so on, and
  // one past the count reads empty.
  const Case cases[] = {
      {"put_pixel", "Prototipe", QStringLiteral("put_pixel(int x, int y, int color)")},
      {"PUT_PIXEL", "QOfPrototipes", QStringLiteral("1")},  // sections match in any case
      {"exit", "QOfPrototipes", QStringLiteral("3")},
      {"exit", "Prototipe", QStringLiteral("exit(string texto, int valor)")},
      {"exit", "Prototipe2", QStringLiteral("exit(string)")},  // no names known: types only
      {"exit", "Prototipe3", QStringLiteral("exit()")},
      {"exit", "Prototipe4", QString()},
      {"advance", "Prototipe", QStringLiteral("advance(int)")},
      {"rand", "Prototipe", QStringLiteral("rand(int m\u00ednimo, int m\u00e1ximo)")},
      {"signal", "Prototipe", QStringLiteral("signal(int proceso, int se\u00f1al)")},
      {"ksort", "Prototipe2", QStringLiteral("ksort(var, var, int)")},
      {"memsetw", "Prototipe", QStringLiteral("memsetw(pointer memoria, word valor, int words)")},
      {"blendop_tint", "Prototipe", QStringLiteral("blendop_tint(int blendop, float cantidad, int r, int g, int b)")},
      {"#copy#", "QOfPrototipes", QString()},  // internal, not callable
  };
  for (const Case& c : cases)
    EXPECT_EQ(lanValue(QString::fromLatin1(c.section), QString::fromLatin1(c.key)), c.expected)
        << c.section << " " << c.key;
}

TEST(ShippedFunctionHelp, PrototypeFileIsWindows1252WithCrLf) {
  const QByteArray bytes = readBytes(kFunctionsLan);
  ASSERT_FALSE(bytes.isEmpty());
  EXPECT_TRUE(bytes.contains("rand(int m\xEDnimo, int m\xE1ximo)"));
  EXPECT_FALSE(bytes.contains("\xC3"));  // no UTF-8 sequences
  // Equal counts mean every LF comes right after a CR.
  EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
  EXPECT_TRUE(bytes.endsWith("\r\n"));
}

TEST(ShippedFunctionHelp, EveryFunctionHasAPageAndEveryIndexLinkLeadsToOne) {
  const QString index = readUtf8(kHelpDir + '/' + kIndexPage);
  ASSERT_FALSE(index.isEmpty());

  QSet<QString> linkedPages;
  QSet<QString> anchorLinks;
  // Links starting with '#' point into the index itself. All others name page files.
  for (const QString& link : linksIn(index)) {
    if (link.startsWith('#'))
      anchorLinks << link.mid(1);
    else
      linkedPages << link;
  }
  for (const QString& page : linkedPages)
    EXPECT_TRUE(QFileInfo::exists(kHelpDir + '/' + page)) << page.toStdString();
  for (const QString& anchor : anchorLinks)
    EXPECT_TRUE(index.contains(QStringLiteral("<a name=\"%1\">").arg(anchor))) << anchor.toStdString();

  const FunctionTable table = readTable();
  // Each function's page must be linked from the index, exist with content, and link back to the
  // index.
  for (const QString& name : table.names) {
    EXPECT_TRUE(linkedPages.contains(pageOf(name))) << name.toStdString();
    const QString page = readUtf8(kHelpDir + '/' + pageOf(name));
    ASSERT_FALSE(page.isEmpty()) << name.toStdString();
    EXPECT_TRUE(linksIn(page).contains(kIndexPage)) << name.toStdString();
  }
  // Together with the checks above, equal counts mean no page beyond the table's is linked or
  // shipped.
  EXPECT_EQ(linkedPages.size(), table.names.size());
  EXPECT_EQ(QDir(kHelpDir).entryList({QStringLiteral("func.php-func=*.htm")}, QDir::Files).size(),
            table.names.size());
}

TEST(ShippedFunctionHelp, PagesShowInTheHelpBrowserFollowingTheIndexLinks) {
  QTextBrowser browser;
  // setSource on a local file loads it and renders it as HTML.
  browser.setSource(QUrl::fromLocalFile(kHelpDir + '/' + kIndexPage));
  EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("Matem\u00e1ticas")));

  // A relative link from the index, as a click resolves it.
  browser.setSource(browser.source().resolved(QUrl(pageOf(QStringLiteral("rand")))));
  // The title shows that the page reached through the resolved relative link is the one for rand.
  EXPECT_EQ(browser.documentTitle(), QStringLiteral("RAND - Ayuda de Fenix"));
  const QString text = browser.toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral("int rand(int m\u00ednimo, int m\u00e1ximo)")));  // the manual's signature
  EXPECT_TRUE(text.contains(QStringLiteral("Fenix 0.92a y 0.93")));

  // The resolved URL is taken from the rand page now shown, so the link resolves against the same
  // help folder.
  browser.setSource(browser.source().resolved(QUrl(pageOf(QStringLiteral("pal_set")))));
  EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("solo Fenix 0.93")));
}
