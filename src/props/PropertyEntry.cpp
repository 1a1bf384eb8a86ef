/*
 * Decides whether text typed for a property is stored and in what form, or builds the quoted
 * message that refuses it. Checks run in order: emptiness, then numeric form, then limits, then
 * 16-bit range.
 */
#include "props/PropertyEntry.h"

#include "props/NumberText.h"
#include "props/cProperty.h"

namespace {

QString quoted(const QString& text) { return QLatin1Char('\'') + text + QLatin1Char('\''); }

// Refusals leave accepted false and the value empty; the message is what the user is shown.
PropertyEntry refuse(const QString& message) { return {false, {}, message}; }

PropertyEntry notNumeric(const QString& text) { return refuse(quoted(text) + QStringLiteral(" is not a numeric value")); }

PropertyEntry outOfRange(const QString& name, int min, int max) {
  return refuse(quoted(name) + QStringLiteral(" must be between ") + quoted(QString::number(min)) +
                QStringLiteral(" and ") + quoted(QString::number(max)));
}

bool isNumberType(std::int32_t type) { return type == PTINTEGER || type == PTNUMERIC; }

}  // namespace

PropertyEntry checkEntry(const cProperty& property, const QString& text) {
  const std::int32_t type = property.TypeOfProp();
  // An empty entry skips every number check and, when allowed, is stored as empty text.
  if (text.isEmpty()) {
    if (!property.CanBeEmpty()) return refuse(quoted(property.Name()) + QStringLiteral(" can't be empty"));
    return {true, text, {}};
  }
  const std::optional<double> number = readNumber(text);
  // A number type holds numbers only, whether or not it may be empty.
  if (isNumberType(type) && !number) return notNumeric(text);
  // A number type is checked against Min and Max only when it may also be empty and is limited.
  // For example, with Min 1 and Max 10, "12" is refused.
  if (isNumberType(type) && property.CanBeEmpty() && property.IsLimited() &&
      (*number < property.Min() || *number > property.Max()))
    return outOfRange(property.Name(), property.Min(), property.Max());
  // Every type but integer is stored as typed, so "1.50" keeps its form.
  if (type != PTINTEGER) return {true, text, {}};
  // An integer entry is rounded, so "2.5" stores 2 and "3.5" stores 4. "40000" is refused with the
  // full 16-bit range in the message.
  const std::optional<std::int16_t> integer = toInt16(text);
  // Beyond 16 bits it cannot be stored; say so rather than store a wrong number.
  if (!integer) return outOfRange(property.Name(), -32768, 32767);
  return {true, QVariant::fromValue<int>(*integer), {}};
}
