#pragma once

class QString;
class QWidget;

// The bold heading and explanation at the top of the tracker dialogs.
QWidget* trackerDialogHeading(const QString& title, const QString& note);
