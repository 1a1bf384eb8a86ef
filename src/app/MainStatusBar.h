#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

class frmDoc;
class QLabel;
class QStatusBar;
class Workspace;

// The status bar's five panels. Panel 1 stretches and shows what the program
// is busy with (the inspector's "Collecting info about the project"); panels
// 2 to 5 describe the active source document: caret line and column, insert
// or overwrite, encoding and line ends. Without an active source document
// they are empty.
class MainStatusBar : public QObject {
  Q_OBJECT
 public:
  static constexpr int kPanelCount = 5;

  MainStatusBar(QStatusBar& bar, Workspace& workspace);

  void setText(const QString& text);
  // The text of panel 1..5.
  QString panelText(int panel) const;

 private:
  void follow(frmDoc* doc);
  void showDocument();

  Workspace& workspace_;
  QList<QLabel*> panels_;
  QPointer<frmDoc> followed_;
  QList<QMetaObject::Connection> connections_;
};
