#pragma once

#include <QHash>
#include <QObject>
#include <QTimer>

class QProcess;

// The first line a Fenix program prints about itself ("Fenix 0.92 FXC -
// Copyright ..."): the program is run once without arguments, which makes it
// print its banner and usage, and ended after kTimeoutMs at the latest. The
// answer for a program is kept, so asking again runs nothing. Never blocks.
class FenixBanner : public QObject {
  Q_OBJECT
 public:
  static constexpr int kTimeoutMs = 5000;

  explicit FenixBanner(QObject* parent = nullptr);
  ~FenixBanner() override;

  // Asks about `program`; a question still running about another one is dropped.
  void ask(const QString& program);

 signals:
  // `ran` is false when the program could not be started or gave no answer
  // in time; `text` is then why.
  void answered(const QString& program, bool ran, const QString& text);

 private:
  struct Answer {
    bool ran = false;
    QString text;
  };
  void finish(const Answer& answer);
  void dropRunning();

  QProcess* process_ = nullptr;
  QString asked_;
  QTimer timeout_;
  QHash<QString, Answer> answers_;
};
