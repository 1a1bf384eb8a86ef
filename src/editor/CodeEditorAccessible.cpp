/*
 * Installs, at most once per process, an accessibility factory that gives each CodeEditor a plain
 * editable-text interface while no assistive technology is active.
 */
#include "editor/CodeEditorAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

QAccessibleInterface* plainEditorInterface(const QString& className, QObject* object) {
  if (className != QLatin1String("CodeEditor") || !object || !object->isWidgetType() || QAccessible::isActive())
    return nullptr;  // QScintilla's factory answers
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::EditableText);
}

}  // namespace

void installCodeEditorAccessibleFactory() {
  // A function-local static is initialised only once, so repeated calls never install the factory
  // twice.
  static const bool installed = [] {
    QAccessible::installFactory(plainEditorInterface);
    return true;
  }();
  Q_UNUSED(installed);
}
