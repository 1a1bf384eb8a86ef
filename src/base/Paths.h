#pragma once

#include <QString>

// Path rules shared by projects, documents and the toolchain. Paths are native
// ('/'), but stored paths written on Windows ('\', "C:", "\\server\share") are
// still understood.
namespace paths {

// '\' becomes '/'.
QString toSlashes(const QString& path);

// True for "/x", a drive prefix "C:" or a share "\\server". A single leading
// '\' is a Windows path relative to its folder.
bool isAbsolute(const QString& path);

// True when the path starts with a Windows drive letter and a colon.
bool hasDrivePrefix(const QString& path);

// Separators unified and "." / ".." folded; letters kept as they are.
QString normalize(const QString& path);

// The one form in which the program keeps a file's path: normalised and
// absolute, a relative path taken from `base` (the current folder when
// empty). An empty path is empty without a base (an untitled document), and
// the base itself with one.
QString absoluteFile(const QString& path, const QString& base = {});

// Exact comparison after normalisation.
bool samePath(const QString& a, const QString& b);

// The last component ("a.prg" of "/x/a.prg" or "C:\x\a.prg").
QString fileName(const QString& path);

// Everything before the last separator, without it.
QString folderOf(const QString& path);

// The long form of a path: the path itself when it exists, else an empty
// text (Linux has no short names to expand).
QString LongPathName(const QString& path);

// Extension without the dot, as written; empty when there is none.
QString extension(const QString& path);

}  // namespace paths
