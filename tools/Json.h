#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Small JSON text builders that keep the order of an object's members.
namespace json {

QString string(const QString& text);
QString number(qint64 value);
// Always written as a floating-point number ("0.0"); null when not finite.
QString real(double value);
QString boolean(bool value);
QString array(const QStringList& elements);
QString stringArray(const QStringList& texts);
// Members as pairs of name and already-built value.
QString object(const QList<QPair<QString, QString>>& members);

}  // namespace json
