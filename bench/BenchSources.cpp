/*
 * Generates the benchmark input files and writes each one once into a temporary folder that lasts
 * as long as the process, returning its path. Each generator fills a static buffer and returns it
 * by reference, so `writeOnce` takes a generator and a size and only calls it when the named file
 * is not there yet. Most texts are built from `programText`, which repeats a fourteen-line
 * process.
 */
#include "BenchSources.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "base/FileReading.h"
#include "base/Cp1252.h"
#include "language/EditorLanguage.h"
#include "language/LanguageDefinition.h"

namespace benchsources {
namespace {

QTemporaryDir& folder() {
  static QTemporaryDir dir;
  return dir;
}

// The file name carries the size, so a file written for another size is never taken for this one.
QString writeOnce(const QString& name, const QByteArray& (*make)(int), int size) {
  const QString path = folder().filePath(name);
  if (!QFile::exists(path)) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(make(size));
  }
  return path;
}

// Fourteen-line processes, cut off at exactly `lines` lines.
const QByteArray& programText(int lines) {
  // The reference this returns is good only until the next call, because each call clears and
  // refills the same buffer.
  static QByteArray text;
  text.clear();
  int written = 0;
  for (int i = 0; written < lines; ++i) {
    const QByteArray n = QByteArray::number(i);
    const QByteArray block[] = {
        "PROCESS enemy" + n + "(int x, int y)",
        "PRIVATE",
        "    int energy = 0FFh; string name = \"enemy \"\"" + n + "\"\"\";",
        "BEGIN",
        "    /* a comment",
        "       over two lines */",
        "    LOOP",
        "        x = x + " + QByteArray::number(i % 7) + "; // move",
        "        IF (energy < 1.5) BREAK; END",
        "        say(\"a string",
        " that goes on\");",
        "        FRAME;",
        "    END",
        "END"};
    for (const QByteArray& line : block) {
      // This stops partway through a block, so the text ends after exactly `lines` lines. For
      // example, with lines = 20 you get one whole block of 14 lines and then the first 6 lines of
      // the next.
      if (written++ == lines) break;
      text += line + '\n';
    }
  }
  return text;
}

const QByteArray& compilableProgramText(int lines) {
  static QByteArray text;
  text = "PROGRAM big;\n";
  // This keeps whole processes and leaves room for the PROGRAM line and the closing two lines. For
  // 100,000 lines, 99,997 / 14 = 7,142 blocks, which is 99,988 lines; then 9 filler lines and
  // BEGIN/END bring the total to 100,000.
  const QByteArray processes = programText(((lines - 3) / 14) * 14);
  text += processes;
  for (int written = 1 + processes.count('\n'); written < lines - 2; ++written) text += "// filler\n";
  text += "BEGIN\nEND\n";
  return text;
}

// The same program with a Windows-1252 accent on every fourteenth line.
const QByteArray& accentedProgramText(int lines) {
  static QByteArray text;
  text = programText(lines);
  // Only the block's `// move` line changes, so there is one accented byte in every fourteen
  // lines.
  text.replace("// move", "// avanza m\xE1s");
  return text;
}

const QByteArray& longLineText(int bytes) {
  static QByteArray text;
  text.clear();
  while (text.size() < bytes) text += "x = x + 12; say(\"hi\"); energy = energy - 1; ";
  return text;
}

const QByteArray& manyLinesText(int bytes) {
  static QByteArray text;
  text.clear();
  while (text.size() < bytes) text += "x = x + 12; say(\"hi\"); energy = energy - 1;\n";
  return text;
}

// The 100,000-line program cut at `bytes`, its lines separated by `separator`.
QByteArray programOfBytes(int bytes, char separator) {
  QByteArray text = programText(100000);
  text.replace('\n', separator);
  while (text.size() < bytes) text += text;
  text.truncate(bytes);
  return text;
}

const QByteArray& programOnOneLineText(int bytes) {
  static QByteArray text;
  text = programOfBytes(bytes, ' ');
  return text;
}

const QByteArray& programInShortLinesText(int bytes) {
  static QByteArray text;
  text = programOfBytes(bytes, '\n');
  return text;
}

// The long line as the third of five lines.
const QByteArray& longLineAmidShortLinesText(int bytes) {
  static QByteArray text;
  // The long line is copied out of `longLineText`'s buffer here, before any later call can refill
  // that buffer.
  text = "PROCESS main()\nBEGIN\n" + longLineText(bytes) + "\nEND\n// end\n";
  return text;
}

}  // namespace

QString bigProgram(int lines) { return writeOnce(QStringLiteral("big%1.prg").arg(lines), programText, lines); }
QString bigCompilableProgram(int lines) {
  return writeOnce(QStringLiteral("compilable%1.prg").arg(lines), compilableProgramText, lines);
}
QString bigAccentedProgram(int lines) {
  return writeOnce(QStringLiteral("accented%1.prg").arg(lines), accentedProgramText, lines);
}
QString longLine(int bytes) { return writeOnce(QStringLiteral("long%1.prg").arg(bytes), longLineText, bytes); }
QString longLineAmidShortLines(int bytes) {
  return writeOnce(QStringLiteral("amid%1.prg").arg(bytes), longLineAmidShortLinesText, bytes);
}
QString programOnOneLine(int bytes) {
  return writeOnce(QStringLiteral("oneline%1.prg").arg(bytes), programOnOneLineText, bytes);
}
QString programInShortLines(int bytes) {
  return writeOnce(QStringLiteral("shortlines%1.prg").arg(bytes), programInShortLinesText, bytes);
}
QString sameSizeManyLines(int bytes) {
  return writeOnce(QStringLiteral("many%1.prg").arg(bytes), manyLinesText, bytes);
}

EditorLanguage shippedFenix() {
  QByteArray bytes;
  readWholeFile(QStringLiteral(CORVANE_BUILD_PROGRAM_DIR "/Help/fdl.lan"), &bytes);
  return fenixEditorLanguage(parseLanguageDefinition(cp1252::decode(bytes)));
}

}  // namespace benchsources
