#pragma once

#include <QList>
#include <QPair>
#include <QPoint>
#include <QString>

class Workspace;

// The right-click menu of the document tabs; it acts on the active document.
// Items as (key, caption): the first depends on whether the active document
// is the main source.
QList<QPair<QString, QString>> documentTabMenuItems(Workspace& workspace);
void runDocumentTabMenuItem(Workspace& workspace, const QString& key);
void showDocumentTabMenu(Workspace& workspace, const QPoint& globalPos);
