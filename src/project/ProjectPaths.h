#pragma once

#include <QString>

// How a project stores the paths of its files. A file inside the project
// folder is stored relative to it, with '\' separators so that project files
// stay exchangeable with Windows; any other file by its absolute path.
// Stored paths written on Windows ("src\a.prg", "\src\a.prg", "D:\x.map",
// "\\server\share\x.map") are understood. Paths compare exactly: Linux file
// names are case-sensitive.
namespace projectpaths {

// True for a native absolute path, a drive prefix or a network share. A
// single leading '\' is a Windows path relative to the project folder.
bool isStoredAbsolute(const QString& path);

// The project path of `file`: inside `projectFolder` the rest after it
// (letters kept, '\' separators), the folder itself the empty text, any
// other absolute path normalised; a relative or Windows path unchanged.
QString makeRelative(const QString& projectFolder, const QString& file);

// The absolute path of a project path: drive and share paths unchanged,
// native absolute paths normalised, anything else resolved against
// `projectFolder` (one leading '\' dropped).
QString absolute(const QString& projectFolder, const QString& path);

}  // namespace projectpaths
