/*
 * Decides what a compile must ask the user before a project's settings may run the Fenix programs
 * of a folder the project names, or write the compiled program outside the project's folder.
 * trustRequests returns no, one or two requests for a compile. Each request words its own question
 * and gives a key built from the project file, its kind and the folder, so an answer is remembered
 * per project and folder.
 */
#include "toolchain/ProjectTrust.h"

#include <QCryptographicHash>

#include "base/Paths.h"

QString TrustRequest::question() const {
  if (kind == Kind::FenixFolder) return QStringLiteral("This project uses the Fenix compiler in %1. Use it?").arg(folder);
  return QStringLiteral("This project writes the compiled program into %1, outside the project's folder. Write it there?")
      .arg(folder);
}

// A digest, so that any path makes a plain settings key.
QString TrustRequest::key() const {
  // The kind's letter gives a Fenix-folder answer and an output-folder answer for the same folder
  // two different keys.
  const QString text = projectFile + u'\n' + (kind == Kind::FenixFolder ? u'F' : u'O') + u'\n' + folder;
  // A SHA-1 hex digest is always 40 characters of 0-9 and a-f, whatever the path's length or
  // characters.
  return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
}

namespace {

bool isInside(const QString& path, const QString& folder) {
  // The added slash keeps "/a/bc" from counting as inside "/a/b", and samePath covers the folder
  // itself.
  return paths::samePath(path, folder) || path.startsWith(folder + u'/');
}

}  // namespace

QList<TrustRequest> trustRequests(const ToolchainProject& project, const QString& sourceFile) {
  QList<TrustRequest> requests;
  const QString projectFile = paths::normalize(project.filename);
  // The folder exactly as the programs are looked for in it.
  const QString fenix = fenixFolder(FenixSettings{}, project);
  if (!fenix.isEmpty()) requests << TrustRequest{TrustRequest::Kind::FenixFolder, projectFile, fenix};
  // With no compilation folder, the program is written next to its source, and nothing is asked.
  if (!project.compilationDir.isEmpty()) {
    const QString output = paths::normalize(outputFolder(sourceFile, project));
    // Both sides are normalised, so the prefix test compares paths written the same way.
    if (!isInside(output, paths::normalize(project.folder())))
      requests << TrustRequest{TrustRequest::Kind::OutputFolder, projectFile, output};
  }
  return requests;
}
