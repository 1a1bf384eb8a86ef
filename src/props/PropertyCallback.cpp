/*
 * Calls the method a property's publisher named, through Qt's meta-object system, directly and
 * synchronously. Each overload wraps its arguments with Q_ARG for one shared template.
 */
#include "props/PropertyCallback.h"

#include <QDebug>
#include <QMetaObject>

#include "props/cProperty.h"

namespace {

template <typename... Args>
bool invoke(const cProperty& property, Args... args) {
  QObject* publisher = property.CallingObject();
  // invokeMethod takes a plain C string, so the name is converted to Latin-1. It must be the bare
  // method name without a signature.
  const QByteArray method = property.CallBackFunction().toLatin1();
  // The publisher is held in a QPointer, so a destroyed publisher reads as null here and nothing
  // is called.
  if (!publisher || method.isEmpty()) return false;
  const bool called = QMetaObject::invokeMethod(publisher, method.constData(), Qt::DirectConnection, args...);
  // A publisher naming a method it lacks is its own mistake; the change stands.
  if (!called) qWarning() << "property" << property.Key() << ": the publisher has no method" << method;
  return called;
}

}  // namespace

bool callBack(const cProperty& property, const QVariant& value) { return invoke(property, Q_ARG(QVariant, value)); }

bool callBack(const cProperty& property, int index, const QString& text) {
  return invoke(property, Q_ARG(int, index), Q_ARG(QString, text));
}

bool callBack(const cProperty& property) { return invoke(property); }
