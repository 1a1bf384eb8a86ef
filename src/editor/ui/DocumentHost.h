#pragma once

#include <QList>
#include <QPoint>
#include <QUrl>
#include <QString>

class UserInterface;
class frmDoc;

// What a source document window needs of the IDE around it.
class DocumentHost {
 public:
  virtual ~DocumentHost() = default;
  virtual UserInterface& ui() = 0;
  // Whether the document is the one marked as the project's main source.
  virtual bool isMainSource(const frmDoc* doc) const = 0;
  // True while the main window closes as a whole: documents ask nothing then.
  virtual bool isShuttingDown() const = 0;
  // Shows the main window's Edit menu as a context menu.
  virtual void showEditMenu(const QPoint& globalPos) = 0;
  // Files were dropped on the document: they open as if dropped on the main window.
  virtual void openDroppedFiles(const QList<QUrl>& files) = 0;
  // Shows a help page in a new help browser tab; a missing page shows the fallback.
  virtual void OpenHelpPage(QString page, QString caption, const QString& fallback) = 0;
  // The document's window has closed.
  virtual void sourceDocumentClosed(frmDoc* doc) = 0;

  // The program inspector's scanner.
  virtual bool HasSymbols(const QString& file) = 0;
  virtual void ScanFile(const QString& file) = 0;
  // Rescans the active document's program; files marked for a rescan are read again.
  virtual void refreshActiveProgram() = 0;
};
