/*
 * Loads the prototypes again only when the file's existence, size or modification time has changed
 * since the last read, and the first call always loads because no look is stored yet.
 */
#include "language/FunctionPrototypeFile.h"

#include <QFileInfo>

const FunctionPrototypes& FunctionPrototypeFile::current() const {
  const QFileInfo info(path_);
  const Look look{info.isFile(), info.isFile() ? info.size() : 0,
                  info.isFile() ? info.lastModified() : QDateTime()};
  if (readLook_ != look) {
    prototypes_ = look.isFile ? FunctionPrototypes::load(path_) : FunctionPrototypes();
    readLook_ = look;
  }
  return prototypes_;
}
