// Feeds arbitrary bytes to the recent.ini reader. An accepted file must
// write back to bytes that read again to the same two lists.
#include <cstdlib>

#include "project/RecentFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QStringList files;
  QStringList projects;
  if (!RecentFiles::decode(bytes, &files, &projects)) return 0;
  if (files.size() != RecentFiles::kEntries || projects.size() != RecentFiles::kEntries) std::abort();
  QStringList filesAgain;
  QStringList projectsAgain;
  if (!RecentFiles::decode(RecentFiles::encode(files, projects), &filesAgain, &projectsAgain)) std::abort();
  if (filesAgain != files || projectsAgain != projects) std::abort();
  return 0;
}
