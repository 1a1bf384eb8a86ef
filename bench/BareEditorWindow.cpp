// The floor for opening a file from the command line: a bare Qt main window
// with a menu, a status bar and a QsciScintilla (no lexer) holding the file.
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("&File"));
  window.statusBar()->showMessage(QStringLiteral("Ready"));
  auto* editor = new QsciScintilla;
  window.setCentralWidget(editor);
  if (argc > 1) {
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (file.open(QIODevice::ReadOnly)) editor->setText(QString::fromUtf8(file.readAll()));
  }
  window.resize(1024, 700);
  window.show();
  editor->setFocus();
  return QApplication::exec();
}
