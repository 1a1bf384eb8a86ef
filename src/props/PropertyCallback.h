#pragma once

#include <QString>
#include <QVariant>

class cProperty;

// Tells the publisher of a property that the user changed it, by calling the
// method the publisher named on the object it gave. Only methods the publisher
// declared invocable (slots, Q_INVOKABLE) can be reached, with these exact
// arguments; a property without a callback name calls nothing. Each returns
// whether a method was called.

// A text, integer or numeric property: the new value.
bool callBack(const cProperty& property, const QVariant& value);
// A combo: the chosen option's index and text.
bool callBack(const cProperty& property, int index, const QString& text);
// A link's "..." button: no arguments.
bool callBack(const cProperty& property);
