#pragma once

#include <QLabel>

// A strip at the top of a graphics window naming what was wrong in its file
// while the whole parts still show: each problem on its own line as "file:
// what". Hidden when there is nothing to say.
class ProblemsBar : public QLabel {
  Q_OBJECT
 public:
  explicit ProblemsBar(QWidget* parent = nullptr);

  void showProblems(const QString& path, const QStringList& problems);
  // The lines shown, as plain text.
  QStringList lines() const { return lines_; }

 private:
  QStringList lines_;
};
