/*
 * Checks readNumber, which turns typed text into a number or nothing, and checkEntry, which
 * decides whether text typed for a property is stored, and as what type, or is refused with a
 * message.
 */
#include <gtest/gtest.h>

#include "props/NumberText.h"
#include "props/PropertyEntry.h"
#include "props/cProperty.h"

TEST(PropertyEntryTest, ReadingANumber) {
  const struct {
    const char* text;
    std::optional<double> number;
  } cases[] = {{"12", 12},        {" -3.5 ", -3.5}, {"+.5", 0.5},   {"1.", 1},          {"2e3", 2000},
               {"1.5E-1", 0.15},  {"abc", {}},      {"", {}},       {"1.2.3", {}},      {"1e", {}},
               {"- 1", {}},       {"1,5", {}},      {"0x10", {}},   {"inf", {}},        {"1e999", {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Surrounding spaces, a leading sign and an exponent are read. Commas, hex, inf and values
    // that overflow a double, such as 1e999, give nothing.
    EXPECT_EQ(readNumber(QString::fromLatin1(c.text)), c.number);
  }
}

namespace {

cProperty propertyOf(std::int32_t type, bool canBeEmpty, bool limited, std::int16_t min, std::int16_t max) {
  cProperty property;
  property.setName("Size");
  property.setTypeOfProp(type);
  // SetLimits takes the maximum first. Limits of 0 and 0 mean no range: any number passes, and an
  // integer falls back to the 16-bit range.
  if (limited) property.SetLimits(max, min);
  property.setCanBeEmpty(canBeEmpty);
  return property;
}

}  // namespace

TEST(PropertyEntryTest, EntriesAreCheckedByTypeEmptinessAndLimits) {
  // Text is never range-checked, so with a limit of 5 an eight-character entry is still accepted.
  // Numeric text is stored exactly as typed, spaces included. Integers are stored as int, rounded
  // half to even, so 12.5 gives 12 and 13.5 gives 14.
  const struct {
    const char* label;
    cProperty property;
    const char* text;
    QVariant stored;  // invalid when refused
    const char* refusal;
  } cases[] = {
      {"empty not allowed", propertyOf(PTTEXT, false, false, 0, 0), "", {}, "'Size' can't be empty"},
      {"empty allowed", propertyOf(PTNUMERIC, true, true, 1, 10), "", QString(), ""},
      {"text kept as typed", propertyOf(PTTEXT, false, true, 0, 5), "12345678", QString("12345678"), ""},
      {"numeric above range", propertyOf(PTNUMERIC, true, true, 1, 10), "11", {}, "'Size' must be between '1' and '10'"},
      {"numeric below range", propertyOf(PTNUMERIC, true, true, 1, 10), "0.5", {}, "'Size' must be between '1' and '10'"},
      {"numeric in range", propertyOf(PTNUMERIC, true, true, 1, 10), " 2.50 ", QString(" 2.50 "), ""},
      {"numeric not a number", propertyOf(PTNUMERIC, true, true, 1, 10), "abc", {}, "'abc' is not a numeric value"},
      // A number type holds numbers even when it cannot be empty.
      {"numeric required", propertyOf(PTNUMERIC, false, true, 0, 0), "abc", {}, "'abc' is not a numeric value"},
      {"numeric required, no range", propertyOf(PTNUMERIC, false, true, 0, 0), "7", QString("7"), ""},
      {"integer halves down to even", propertyOf(PTINTEGER, false, true, 0, 0), "12.5", 12, ""},
      {"integer halves up to even", propertyOf(PTINTEGER, false, true, 0, 0), "13.5", 14, ""},
      {"integer not a number", propertyOf(PTINTEGER, false, true, 0, 0), "abc", {}, "'abc' is not a numeric value"},
      {"integer beyond 16 bits", propertyOf(PTINTEGER, false, true, 0, 0), "40000", {},
       "'Size' must be between '-32768' and '32767'"},
      {"integer in its range", propertyOf(PTINTEGER, true, true, -5, 5), "-5", -5, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const PropertyEntry entry = checkEntry(c.property, QString::fromLatin1(c.text));
    // An entry is accepted exactly when a value is expected, and the refusal text is empty
    // whenever it is accepted.
    EXPECT_EQ(entry.accepted, c.stored.isValid());
    EXPECT_EQ(entry.refusal, QString::fromLatin1(c.refusal));
    if (c.stored.isValid()) {
      EXPECT_EQ(entry.value, c.stored);
      // The type is compared too, so a number stored as text, or text stored as a number, fails.
      EXPECT_EQ(entry.value.typeId(), c.stored.typeId());
    }
  }
}
