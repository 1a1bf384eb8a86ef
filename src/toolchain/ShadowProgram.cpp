/*
 * Copies a program's main source, and every file its INCLUDE statements reach in turn, into a
 * private tree. Unsaved editor text replaces the disk contents, so a background compile sees what
 * saving would write. buildShadowProgram walks the files with a stack. It scans each text with
 * includedNames and resolves the names with includedFile from the main source's folder. shadowOf
 * and realOf map between real paths and their copies by adding or stripping the root. The walk
 * stops with a reason once the file count or the total byte limit is passed.
 */
#include "toolchain/ShadowProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cerrno>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "base/FileReading.h"
#include "base/IncludedFile.h"
#include "base/Paths.h"
#include "toolchain/OutputText.h"

namespace {

// Longer "names" are no file names (a quote left open across a long line).
constexpr qsizetype kMaxNameBytes = 4096;

bool isWordByte(char c) {
  const auto u = static_cast<unsigned char>(c);
  // OR-ing with 0x20 folds ASCII capitals to lower case, so one range test covers both cases.
  // Bytes of 0x80 and above count as word bytes, so a UTF-8 letter touching "include" makes it
  // part of a longer word.
  return (u >= '0' && u <= '9') || ((u | 0x20) >= 'a' && (u | 0x20) <= 'z') || u == '_' || u >= 0x80;
}

bool isIncludeWordAt(QByteArrayView text, qsizetype at) {
  static constexpr char kWord[] = "include";
  for (qsizetype i = 0; i < 7; ++i)
    if ((static_cast<unsigned char>(text[at + i]) | 0x20) != static_cast<unsigned char>(kWord[i])) return false;
  // The caller guarantees seven bytes from `at`. The word must stand alone, so "includes" or
  // "myinclude" are rejected, while "INCLUDE" after a tab and before a quote passes.
  return (at == 0 || !isWordByte(text[at - 1])) && (at + 7 == text.size() || !isWordByte(text[at + 7]));
}

// The names that INCLUDE statements write: the word in any letter case,
// blanks, and a name quoted on the same line. Words inside comments count
// too: a file copied for nothing costs less than one missing. One pass over
// the bytes, whatever the length of the lines.
QList<QByteArray> includedNames(QByteArrayView text) {
  QList<QByteArray> names;
  const qsizetype size = text.size();
  // The bound guarantees the seven bytes isIncludeWordAt reads.
  for (qsizetype at = 0; at + 7 <= size; ++at) {
    if ((static_cast<unsigned char>(text[at]) | 0x20) != 'i' || !isIncludeWordAt(text, at)) continue;
    qsizetype i = at + 7;
    while (i < size && (text[i] == ' ' || text[i] == '\t')) ++i;
    // Only a quote right after the blanks starts a name. "include(" or "include x" yields nothing.
    if (i >= size || (text[i] != '"' && text[i] != '\'')) continue;
    const char quote = text[i++];
    const qsizetype start = i;
    while (i < size && text[i] != quote && text[i] != '\n' && text[i] != '\r') ++i;
    if (i < size && text[i] == quote && i - start <= kMaxNameBytes) names.append(text.sliced(start, i - start).toByteArray());
    // Jumping to the closing quote (the loop's ++at then steps past it) keeps the scan linear: a
    // name's bytes are never scanned again as possible words.
    at = i;
  }
  return names;
}

QString tooLarge() {
  // Shifting right by 20 turns bytes into MB: 256 << 20 gives back 256.
  return QStringLiteral("is larger than %1 MB with its includes and is not checked as you type").arg(kMaxShadowBytes >> 20);
}

enum class ReadFailure { Missing, NotRegular, TooLarge, Unreadable };

// A regular file's bytes. A FIFO or a device is refused without waiting on
// it, and nothing larger than `room` is read.
std::variant<QByteArray, ReadFailure> readRegularFile(const QString& path, qint64 room) {
  QString error;
  const int fd = openRegularFile(path, &error);
  if (fd < 0) {
    // openRegularFile reports a FIFO, a device or a folder with the kNotAFile text. Any other
    // failure is sorted by whether the path exists at all.
    if (error == QLatin1String(kNotAFile)) return ReadFailure::NotRegular;
    return QFileInfo::exists(path) ? ReadFailure::Unreadable : ReadFailure::Missing;
  }
  struct stat info {};
  std::variant<QByteArray, ReadFailure> result = ReadFailure::Unreadable;
  if (::fstat(fd, &info) != 0) {
    result = ReadFailure::Unreadable;
  } else if (info.st_size > room) {
    result = ReadFailure::TooLarge;
  } else {
    QByteArray bytes(qsizetype(info.st_size), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
      // A read interrupted by a signal is retried. End of file (0) or another error ends the loop
      // with what was read so far.
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += n;
    }
    bytes.truncate(got);  // a file cut short while read
    result = std::move(bytes);
  }
  ::close(fd);
  return result;
}

bool writeCopy(const QString& path, const QByteArray& bytes) {
  // mkpath creates the whole chain of mirrored folders below the root.
  if (!QDir().mkpath(paths::folderOf(path))) return false;
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

}  // namespace

QString ShadowProgram::folder() const { return paths::folderOf(mainSource); }

QString ShadowProgram::shadowOf(const QString& realPath) const {
  const QString real = paths::normalize(realPath);
  // The added slash keeps root and path one path: root "/c/tree" and real "/home/p/a.prg" give
  // "/c/tree/home/p/a.prg".
  return root + (real.startsWith(u'/') ? real : u'/' + real);
}

QString ShadowProgram::realOf(const QString& path) const {
  const QString normalized = paths::normalize(path);
  // The character after the root must be a slash, so "/c/tree2/x" is not taken for a copy.
  // "/c/tree/home/p/a.prg" gives back "/home/p/a.prg", and other paths come back as given, not
  // normalised.
  if (normalized.size() > root.size() && normalized.startsWith(root) && normalized.at(root.size()) == u'/')
    return normalized.mid(root.size());
  return path;
}

std::variant<ShadowProgram, QString> buildShadowProgram(const ShadowRequest& request, const QString& folder) {
  ShadowProgram shadow;
  shadow.root = paths::normalize(folder) + QLatin1String("/tree");
  const QString main = paths::normalize(request.mainSource);
  const QString programFolder = paths::folderOf(main);
  shadow.mainSource = shadow.shadowOf(main);
  QHash<QString, QByteArray> unsaved;
  // The keys are normalised so they match the normalised paths the walk looks up.
  for (auto it = request.unsaved.cbegin(); it != request.unsaved.cend(); ++it) unsaved.insert(paths::normalize(it.key()), it.value());

  QStringList waiting{main};
  QSet<QString> seen;
  qint64 bytes = 0;
  while (!waiting.isEmpty()) {
    const QString real = waiting.takeLast();
    if (seen.contains(real)) continue;  // an include cycle, or a file included twice
    // The limit is checked before the file is inserted, so file number kMaxShadowFiles + 1 fails
    // the whole copy.
    if (seen.size() >= kMaxShadowFiles)
      return QStringLiteral("includes more than %1 files and is not checked as you type").arg(kMaxShadowFiles);
    seen.insert(real);
    QByteArray text;
    if (const auto open = unsaved.constFind(real); open != unsaved.cend()) {
      text = *open;
    } else {
      std::variant<QByteArray, ReadFailure> read = readRegularFile(real, kMaxShadowBytes - bytes);
      if (const ReadFailure* failure = std::get_if<ReadFailure>(&read)) {
        if (*failure == ReadFailure::TooLarge) return tooLarge();
        // A missing or unreadable include is skipped. Only the main source failing to read aborts
        // the copy.
        if (real != main) continue;  // the compiler reports it missing, as a compile would
        return *failure == ReadFailure::Missing ? QStringLiteral("was not found") : QStringLiteral("can not be read");
      }
      text = std::get<QByteArray>(std::move(read));
    }
    bytes += text.size();
    // Unsaved texts are not bounded by the room given to readRegularFile, so the running total is
    // checked again after each file.
    if (bytes > kMaxShadowBytes) return tooLarge();
    if (!writeCopy(shadow.shadowOf(real), text)) return QStringLiteral("could not be copied into the check's folder");
    shadow.files << real;
    const QList<QByteArray> names = includedNames(text);
    // Pushing names in reverse makes takeLast pop them in source order, so includes are copied
    // depth-first in the order they are written, after the main source.
    for (auto name = names.crbegin(); name != names.crend(); ++name) {
      // The name is resolved from the main source's folder, not from the including file's folder.
      // An empty result is skipped.
      const QString included = includedFile(programFolder, decodeOutput(*name));
      if (!included.isEmpty()) waiting << paths::normalize(included);
    }
  }
  return shadow;
}
