/*
 * Keeps in memory what the toolchain does to an IDE. The documents vector owns every document, and
 * the active, focused and main pointers point into it. Opening a file that is not yet open reads
 * it from disk to size a new document.
 */
#include "toolchain/FakeHost.h"

#include <QFile>

#include "base/Paths.h"

bool FakeDocument::SaveDocument(bool) {
  ++saves;
  // A failed save still counts but leaves the document dirty.
  if (saveSucceeds) dirty = false;
  return saveSucceeds;
}

FakeDocument* FakeHost::addDocument(const QString& file, int lines) {
  documents.push_back(std::make_unique<FakeDocument>());
  FakeDocument* document = documents.back().get();
  document->file = file;
  document->lines = lines;
  active = document;
  return document;
}

void FakeHost::closeDocument(FakeDocument* document) {
  // The pointers are cleared before the document is destroyed, so none is left pointing at it.
  if (active == document) active = nullptr;
  if (mainSource == document) mainSource = nullptr;
  std::erase_if(documents, [document](const auto& d) { return d.get() == document; });
}

QList<SourceDocument*> FakeHost::openSourceDocuments() {
  QList<SourceDocument*> list;
  for (const auto& document : documents) list << document.get();
  return list;
}

SourceDocument* FakeHost::FindOpenDocument(const QString& path) {
  for (const auto& document : documents)
    if (paths::samePath(document->file, path)) return document.get();
  return nullptr;
}

SourceDocument* FakeHost::OpenSource(const QString& path) {
  // A document that is already open only becomes active and is not recorded in opened.
  if (SourceDocument* open = FindOpenDocument(path)) {
    active = static_cast<FakeDocument*>(open);
    return open;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  opened << path;
  // The line count is the number of newlines plus one, so 8 lines of "x;\n" give 9.
  return addDocument(path, int(file.readAll().count('\n')) + 1);
}

void FakeHost::focusDocument(SourceDocument* document) {
  focused = static_cast<FakeDocument*>(document);
  active = focused;
}

