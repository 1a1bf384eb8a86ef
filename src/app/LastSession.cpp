/*
 * Captures, saves and restores what was open at exit. currentSession takes the open project's file
 * or, when no project is open, every named source document with its scroll line and caret.
 * writeLastSession stores that in one ini section, readLastSession parses it back, and
 * reopenLastSession opens it in the workspace. A project takes precedence over documents both when
 * capturing and when reopening, so a session holds one or the other.
 */
#include "app/LastSession.h"

#include <QFileInfo>

#include "app/AppContext.h"
#include "app/Workspace.h"
#include "base/cInifile.h"
#include "editor/ui/CodeEditor.h"
#include "editor/ui/frmDoc.h"

namespace {

const QString kSection = QStringLiteral("LastSession");
// More than anyone keeps open; a damaged count reads no further.
constexpr int kMostDocuments = 1000;

}  // namespace

LastSession currentSession(const AppContext& app, const Workspace& workspace) {
  LastSession session;
  // With a project open, only its file is kept and no documents are listed.
  if (const cProject* project = app.project.CurrentProject()) {
    session.project = project->filename();
    return session;
  }
  for (frmDoc* doc : workspace.sourceDocuments()) {
    // Untitled documents have no path to reopen from, so they are skipped.
    if (doc->filename().isEmpty()) continue;
    const CodeEditor::ViewPlace place = doc->Cs()->viewPlace();
    session.documents.append({doc->filename(), place.firstLine, place.caretLine, place.caretIndex});
  }
  return session;
}

void writeLastSession(const QString& file, const LastSession& session) {
  cInifile ini(file, kSection);
  // Clearing the section first drops entries left over from a longer earlier list, such as
  // document5 after a session with only three documents.
  ini.DeleteSection();
  ini.write(QStringLiteral("project"), session.project);
  ini.write(QStringLiteral("documents"), QString::number(session.documents.size()));
  for (int i = 0; i < session.documents.size(); ++i) {
    const LastSession::Document& doc = session.documents[i];
    // Entries are numbered from 1, each as "firstLine,caretLine,caretIndex|path", for example
    // "10,42,7|game.prg".
    ini.write(QStringLiteral("document%1").arg(i + 1),
              QStringLiteral("%1,%2,%3|%4").arg(doc.firstLine).arg(doc.caretLine).arg(doc.caretIndex).arg(doc.path));
  }
}

LastSession readLastSession(const QString& file) {
  const cInifile ini(file, kSection);
  LastSession session;
  session.project = ini.readWhole(QStringLiteral("project"));
  // A missing or non-numeric count falls back to 0, and the bound keeps the loop within 0..1000
  // entries.
  const long count = qBound(0L, cInifile::CLngDefault(ini.read(QStringLiteral("documents")), 0), long(kMostDocuments));
  for (long i = 1; i <= count; ++i) {
    const QString entry = ini.readWhole(QStringLiteral("document%1").arg(i));
    // The first bar splits the entry, so the path part may itself contain commas.
    const qsizetype bar = entry.indexOf(u'|');
    const QStringList place = entry.left(bar).split(u',');
    // Entries without a bar or without exactly three numbers are skipped; a non-numeric number
    // reads as 0.
    if (bar < 0 || place.size() != 3) continue;
    LastSession::Document doc{entry.mid(bar + 1), place[0].toInt(), place[1].toInt(), place[2].toInt()};
    if (!doc.path.isEmpty()) session.documents.append(doc);
  }
  return session;
}

int reopenLastSession(Workspace& workspace, const LastSession& session) {
  if (!session.project.isEmpty()) {
    // A project file that has gone counts as one missing file, and nothing is opened.
    if (!QFileInfo(session.project).isFile()) return 1;
    workspace.OpenProject(session.project, false);
    return 0;
  }
  int gone = 0;
  for (const LastSession::Document& doc : session.documents) {
    if (!QFileInfo(doc.path).isFile()) {
      ++gone;
      continue;
    }
    if (frmDoc* opened = workspace.OpenSource(doc.path, false))
      opened->Cs()->restoreViewPlace({doc.firstLine, doc.caretLine, doc.caretIndex});
  }
  return gone;
}
