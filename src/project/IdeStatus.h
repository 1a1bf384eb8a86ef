#pragma once

#include <QString>
#include <QStringList>

class cProject;

// Which documents were open when a project was saved, kept under
// "IDESTATUS" in the project settings file so that reopening the project
// brings them back. The window side (listing and reopening documents) is
// the IDE's; this is the data and its keys.
struct IdeStatus {
  QStringList files;   // the project's documents, absolute paths, in opening order
  QString activeForm;  // the active document, in the project or not; empty for none

  bool operator==(const IdeStatus&) const = default;
};

// The status of the open source and map documents (absolute paths in the
// order their windows were opened) and the active one (empty when the active
// window is no source or map document): only files of the project are listed.
IdeStatus ideStatusOf(const cProject& project, const QStringList& openDocuments, const QString& activeDocument);

// Writes "quantity", "filearray" and "activeform"; nothing when `confFile` is empty.
void writeIdeStatus(const QString& confFile, const IdeStatus& status);

// The documents to reopen and the one to bring to the front. A "quantity" of
// 0 or less (or none) means nothing is reopened and nothing activated.
// Empty names are kept: the opener reports them ("Filename not defined").
IdeStatus readIdeStatus(const QString& confFile);
