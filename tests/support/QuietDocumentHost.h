#pragma once

#include "editor/ui/DocumentHost.h"
#include "support/SilentUserInterface.h"

// What a source document window sees with nobody around it: a silent user,
// no main source, no menus, a scanner that knows every file, and help pages
// shown nowhere. Used by tests and benchmarks that drive a lone document window.
class QuietDocumentHost : public DocumentHost {
 public:
  QuietDocumentHost() : ui_(silent_) {}
  explicit QuietDocumentHost(UserInterface& ui) : ui_(ui) {}
  UserInterface& ui() override { return ui_; }
  bool isMainSource(const frmDoc*) const override { return false; }
  bool isShuttingDown() const override { return true; }
  void showEditMenu(const QPoint&) override {}
  void openDroppedFiles(const QList<QUrl>&) override {}
  void OpenHelpPage(QString, QString, const QString&) override {}
  void sourceDocumentClosed(frmDoc*) override {}
  bool HasSymbols(const QString&) override { return true; }
  void ScanFile(const QString&) override {}
  void refreshActiveProgram() override {}

 private:
  SilentUserInterface silent_;
  UserInterface& ui_;
};
