/*
 * Runs the real Qt open-file dialog through QtUserInterface and reads back what it showed. A
 * zero-delay timer fires once the modal dialog is running, reads the dialog's type combo and file
 * list, then rejects it, so chooseOpenFiles returns an empty list. The checks are that each filter
 * shows its label as written in the pipe list, and that the *.prg pattern matches A.PRG as well as
 * b.prg.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QTemporaryDir>
#include <QTimer>

#include "app/QtUserInterface.h"

namespace {

struct DialogSeen {
  QStringList filters;
  QStringList files;
};

// What the open dialog shows once its folder is listed; then it is cancelled.
DialogSeen inspectOpenDialog() {
  DialogSeen seen;
  auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
  if (!dialog) return seen;
  if (auto* combo = dialog->findChild<QComboBox*>("fileTypeCombo"))
    for (int i = 0; i < combo->count(); ++i) seen.filters << combo->itemText(i);
  auto* view = dialog->findChild<QListView*>("listView");
  QDeadlineTimer deadline(5000);
  // The list view fills asynchronously, so the loop waits up to five seconds for at least the two
  // matching rows.
  while (view && view->model()->rowCount(view->rootIndex()) < 2 && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  for (int row = 0; view && row < view->model()->rowCount(view->rootIndex()); ++row)
    seen.files << view->model()->index(row, 0, view->rootIndex()).data().toString();
  seen.files.sort();
  // Rejecting the dialog is what lets chooseOpenFiles return.
  dialog->reject();
  return seen;
}

TEST(QtFileDialog, ShowsTheFiltersAsWrittenAndMatchesAnyLetterCase) {
  QTemporaryDir dir;
  for (const char* name : {"A.PRG", "b.prg", "c.map"}) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  QtUserInterface ui;
  FileDialogRequest request;
  request.filter = "Fenix Prg Files (*.prg)|*.prg|All Files (*.*)|*.*";
  request.initialFolder = dir.path();
  DialogSeen seen;
  QTimer::singleShot(0, [&] { seen = inspectOpenDialog(); });
  EXPECT_TRUE(ui.chooseOpenFiles(request).isEmpty());
  EXPECT_EQ(seen.filters, QStringList({"Fenix Prg Files (*.prg)", "All Files (*.*)"}));
  EXPECT_EQ(seen.files, QStringList({"A.PRG", "b.prg"}));
}

}  // namespace
