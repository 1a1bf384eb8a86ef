#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class UserInterface;

// The kinds of recent entries, numbered as plug-ins and the file know them.
namespace RECENTYPE {
inline constexpr int rtProject = 0;
inline constexpr int rtFile = 1;
}  // namespace RECENTYPE

// The last five files and the last five projects that were opened, kept in
// recent.ini: ten strings (files 1..5, then projects 1..5), each a 16-bit
// little-endian byte count and that many Windows-1252 bytes.
class RecentFiles : public QObject {
  Q_OBJECT
 public:
  static constexpr int kEntries = 5;

  explicit RecentFiles(UserInterface& ui, QObject* parent = nullptr) : QObject(parent), ui_(ui) {}

  // Reads `file` and keeps, in order, the entries that name existing files.
  // A missing or damaged file gives empty lists; the next change rewrites it.
  void load(const QString& file);

  // Puts `path` first in the list of `kind` (RECENTYPE), unless it is
  // already listed; then rewrites the file. A wrong kind is told to the user.
  void AddRecent(const QString& path, int kind);

  // The five entries of a list, newest first; empty texts for no entry.
  const QStringList& entries(int kind) const { return kind == RECENTYPE::rtProject ? projects_ : files_; }

  // The file's bytes for the two lists, and the lists read from bytes
  // (nothing when the bytes are damaged).
  static QByteArray encode(const QStringList& files, const QStringList& projects);
  static bool decode(const QByteArray& bytes, QStringList* files, QStringList* projects);

 signals:
  void changed();

 private:
  UserInterface& ui_;
  QString file_;
  QStringList files_ = QStringList(kEntries);
  QStringList projects_ = QStringList(kEntries);
};
