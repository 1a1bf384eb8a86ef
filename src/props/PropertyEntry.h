#pragma once

#include <QString>
#include <QVariant>

class cProperty;

// What became of text typed into a property's editor: the value to store,
// or the message that refuses it.
struct PropertyEntry {
  bool accepted = false;
  QVariant value;
  QString refusal;
};

// Checks an entry for a text, integer or numeric property, before the editor closes.
PropertyEntry checkEntry(const cProperty& property, const QString& text);
