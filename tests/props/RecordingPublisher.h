#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>

// A publisher that writes down every call the property sheet makes to it.
class RecordingPublisher : public QObject {
  Q_OBJECT
 public:
  QStringList calls;

  Q_INVOKABLE void valueChanged(const QVariant& value) { calls << "value:" + value.toString(); }
  Q_INVOKABLE void optionChosen(int index, const QString& text) {
    calls << QStringLiteral("option:%1:%2").arg(index).arg(text);
  }
  Q_INVOKABLE void linkClicked() { calls << "link"; }
  // Not invocable: the sheet must not reach it.
  void notInvocable(const QVariant&) { calls << "private"; }
};
