/*
 * Builds the dialog heading: a bold title over a word-wrapped note on a filled background. It is
 * returned without a parent for the caller to place.
 */
#include "tracker/ui/TrackerDialogHeading.h"

#include <QLabel>
#include <QVBoxLayout>

QWidget* trackerDialogHeading(const QString& title, const QString& note) {
  auto* heading = new QWidget;
  heading->setObjectName(QStringLiteral("heading"));
  heading->setAutoFillBackground(true);
  // Fills with the palette's Base colour instead of the window colour.
  heading->setBackgroundRole(QPalette::Base);
  auto* layout = new QVBoxLayout(heading);
  layout->setContentsMargins(10, 8, 10, 8);
  auto* titleLabel = new QLabel(title);
  QFont bold = titleLabel->font();
  bold.setBold(true);
  titleLabel->setFont(bold);
  auto* noteLabel = new QLabel(note);
  noteLabel->setWordWrap(true);
  layout->addWidget(titleLabel);
  layout->addWidget(noteLabel);
  return heading;
}
