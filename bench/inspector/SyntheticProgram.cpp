/*
 * Writes a generated program into a folder and returns its file list, main source and line count.
 * File 0 is the main source, and every other file is an include file. The files form a tree in
 * which each file includes up to ten children. Each file's text is its include lines, then fixed
 * declaration sections, then ten processes, three functions and one float routine, all sharing one
 * body length worked out from the lines already used. Lines end in CRLF, and the returned line
 * count is the number of CRLFs written.
 */
#include "SyntheticProgram.h"

#include <QDir>
#include <QFile>

namespace {

QString relativePathOf(int index) {
  if (index == 0) return QStringLiteral("main.prg");
  // Index 23 gives "src/part3/file23.inc"; the folder number cycles through ten values.
  return QStringLiteral("src/part%1/file%2.inc").arg(index % 10).arg(index);
}

// Each file includes the next ten of a tree: 0 includes 1..10, 1 includes 11..20, ...
QStringList includesOf(int index, int fileCount) {
  QStringList includes;
  // For index 2 of 200 files, the children are 21..30; indexes at or past fileCount are left out,
  // so leaf files include nothing.
  for (int child = index * 10 + 1; child <= index * 10 + 10 && child < fileCount; ++child)
    includes << QStringLiteral("include \"%1\";").arg(relativePathOf(child).replace('/', '\\'));
  return includes;
}

QStringList declarations(int f) {
  QStringList out;
  out << QStringLiteral("// Part %1 of the game: constants, globals and types.").arg(f);
  out << "const";
  for (int i = 0; i < 5; ++i) out << QStringLiteral("  MAX_%1_%2 = %3; // limit").arg(f).arg(i).arg(i * 10);
  out << "end" << "global";
  for (int i = 0; i < 8; ++i) out << QStringLiteral("  int score_%1_%2 = 0, lives_%1_%2;").arg(f).arg(i);
  out << QStringLiteral("  string title_%1 = \"Level; end of the road\";").arg(f);
  out << QStringLiteral("  byte map_%1[64]; /* tiles */").arg(f);
  out << "end" << "local";
  for (int i = 0; i < 3; ++i) out << QStringLiteral("  energy_%1_%2;").arg(f).arg(i);
  out << "end";
  out << QStringLiteral("type enemy_%1").arg(f);
  for (int i = 0; i < 4; ++i) out << QStringLiteral("  int stat_%1;").arg(i);
  out << QStringLiteral("  struct pos_%1").arg(f) << "    int x, y;" << "  end" << "end";
  return out;
}

QStringList body(int f, int p, int length) {
  QStringList out;
  out << "begin";
  // The loop stops at length - 1 lines so that, with the closing "end", the body is exactly
  // `length` lines; the six-line cycle opens and closes its if/loop blocks in pairs.
  for (int i = 0; out.size() < length - 1; ++i) {
    switch (i % 6) {
      case 0: out << QStringLiteral("  if (x > %1) /* check */").arg(i); break;
      case 1: out << QStringLiteral("    say(\"process %1 %2 ready\"); // log").arg(f).arg(p); break;
      case 2: out << "  end"; break;
      case 3: out << "  loop"; break;
      case 4: out << QStringLiteral("    x = x + %1; frame;").arg(i); break;
      default: out << "  end"; break;
    }
  }
  out << "end";
  return out;
}

QString sourceOf(int f, int fileCount, int linesPerFile) {
  QStringList out = includesOf(f, fileCount);
  out << declarations(f);
  constexpr int kProcesses = 10;
  constexpr int kFunctions = 3;
  const int routines = kProcesses + kFunctions + 1;
  // For file 0 of 200, the 10 include lines plus 34 declaration lines give (500 - 44) / 14 - 4 =
  // 28.
  const int bodyLength = qMax(4, (linesPerFile - static_cast<int>(out.size())) / routines - 4);
  for (int p = 0; p < kProcesses; ++p) {
    out << QStringLiteral("process actor_%1_%2(int x, int y, string label)").arg(f).arg(p) << "private";
    out << QStringLiteral("  int speed_%1 = 2, hits_%1;").arg(p) << QStringLiteral("  enemy_%1 target;").arg(f);
    out << body(f, p, bodyLength);
  }
  for (int p = 0; p < kFunctions; ++p) {
    out << QStringLiteral("function int calc_%1_%2(int a, int b)").arg(f).arg(p);
    out << body(f, p, bodyLength);
  }
  out << QStringLiteral("float ratio_%1(a, b)").arg(f) << body(f, 99, bodyLength);
  // The trailing CRLF makes the CRLF count equal the line count.
  return out.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

}  // namespace

SyntheticProgram writeSyntheticProgram(const QString& folder, int fileCount, int linesPerFile) {
  SyntheticProgram program;
  for (int f = 0; f < fileCount; ++f) {
    const QString path = QDir::cleanPath(folder + '/' + relativePathOf(f));
    QDir().mkpath(QFileInfo(path).path());
    const QString text = sourceOf(f, fileCount, linesPerFile);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(text.toUtf8());
    program.files << path;
    program.lines += static_cast<int>(text.count(QStringLiteral("\r\n")));
  }
  program.mainSource = program.files.first();
  return program;
}
