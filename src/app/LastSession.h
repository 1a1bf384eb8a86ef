#pragma once

#include <QList>
#include <QString>

struct AppContext;
class Workspace;

// What was open at the last clean exit: the project (whose own opening
// brings its documents back), or without one the source documents with
// their caret and scroll position. Kept in the user's settings folder.
struct LastSession {
  struct Document {
    QString path;
    int firstLine = 0;
    int caretLine = 0;
    int caretIndex = 0;
    bool operator==(const Document&) const = default;
  };
  QString project;
  QList<Document> documents;
  bool operator==(const LastSession&) const = default;
};

LastSession currentSession(const AppContext& app, const Workspace& workspace);
void writeLastSession(const QString& file, const LastSession& session);
// A damaged or foreign file reads as an empty session.
LastSession readLastSession(const QString& file);
// Opens what the session names. Files that are gone are skipped; their
// number is handed back, for one status-bar note.
int reopenLastSession(Workspace& workspace, const LastSession& session);
