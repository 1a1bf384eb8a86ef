#pragma once

#include <QList>
#include <QString>

class cProject;

// The two ways the project browser shows a project's files.
enum class BrowserView { Path, Categories };

// Image numbers of the project browser's image list.
namespace browserimage {
inline constexpr int ClosedFolder = 0;
inline constexpr int OpenFolder = 1;
inline constexpr int ImageFile = 2;
inline constexpr int SourceFile = 3;
inline constexpr int GraphicsLibrary = 4;
inline constexpr int OtherFile = 5;
inline constexpr int Add = 6;
inline constexpr int Remove = 7;
inline constexpr int Refresh = 8;
inline constexpr int Project = 9;
inline constexpr int ViewMode = 10;
inline constexpr int PathView = 12;
inline constexpr int FontFile = 13;  // also the categories view
inline constexpr int MusicFile = 14;
inline constexpr int SoundFile = 15;
inline constexpr int PaletteFile = 16;
inline constexpr int Count = 17;
}  // namespace browserimage

// One node of the browser's tree. Nodes are kept in a flat list, parents
// before their children; `parent` is the index of the parent (-1 for the root).
struct BrowserNode {
  QString key;   // for a file: its project path
  QString text;
  int image = 0;
  int selectedImage = 0;
  bool isFile = false;  // the "File" tag: a double click opens it
  bool bold = false;    // the root and the main source
  int parent = -1;
  QList<int> children;
};

// The image of a file by its extension (without the dot, any letter case).
int browserFileImage(const QString& extension);

// The whole tree of `project` in `view`: the root ("?p") first.
QList<BrowserNode> buildBrowserTree(const cProject& project, BrowserView view);
