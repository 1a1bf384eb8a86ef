/*
 * A pale strip that starts hidden; each showProblems call replaces all the lines shown before.
 */
#include "map/ui/ProblemsBar.h"

ProblemsBar::ProblemsBar(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("problemsBar"));
  setWordWrap(true);
  setTextFormat(Qt::PlainText);
  setTextInteractionFlags(Qt::TextSelectableByMouse);
  setMargin(6);
  setStyleSheet(QStringLiteral("QLabel#problemsBar { background: #fff4ce; color: #3b2f00; border-bottom: 1px solid #e0c36a; }"));
  hide();
}

void ProblemsBar::showProblems(const QString& path, const QStringList& problems) {
  lines_.clear();
  for (const QString& problem : problems) lines_ << path + QStringLiteral(": ") + problem;
  setText(lines_.join('\n'));
  // An empty list hides the bar, whatever it showed before.
  setVisible(!lines_.isEmpty());
}
