/*
 * Builds one property row from Add's arguments and stores it under its key. Any PropertyError from
 * the checks or setters is shown to the user instead of escaping.
 */
#include "props/cProperties.h"

#include "base/UserInterface.h"

void cProperties::Add(const QString& name, const QString& key, std::int32_t type, QObject* callingObject,
                      const QString& callBackFunction, const QVariant& value, bool editable, std::int16_t max,
                      std::int16_t min, bool canBeEmpty) {
  // The row is fully built before rows_.add, so a throw from the duplicate check or from setValue
  // leaves the collection unchanged.
  try {
    if (rows_.containsKey(key))
      throw PropertyError(PropertyError::kDuplicateKey,
                          QStringLiteral("This key is already associated with an element of this collection"));
    cProperty row;
    row.setName(name);
    row.setKey(key);
    // The type is set before the value and limits because setTypeOfProp clears limits and options,
    // and the setters after it behave by type.
    row.setTypeOfProp(type);
    row.setCallingObject(callingObject);
    row.setCallBackFunction(callBackFunction);
    row.setValue(value);
    row.setEditable(editable);
    row.SetLimits(max, min);
    row.setCanBeEmpty(canBeEmpty);
    rows_.add(key, std::move(row));
  } catch (const PropertyError& error) {
    ui_.message(error.text());
  }
}
