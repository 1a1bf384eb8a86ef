/*
 * Checks cProperty, a named property with a type, a value, limits and, for combos, a list of
 * options. Also checks cProperties, a keyed collection of properties that reports its failures
 * through a user interface instead of throwing. Errors raised inside cProperty come out as
 * PropertyError.
 */
#include <gtest/gtest.h>

#include "props/cProperties.h"
#include "support/ScriptedUserInterface.h"

TEST(PropertyModelTest, NewPropertyAndTypeChangeResetLimits) {
  cProperty property;
  EXPECT_EQ(property.Description(), "Description not available");
  EXPECT_FALSE(property.IsLimited());
  EXPECT_FALSE(property.CanBeEmpty());
  EXPECT_FALSE(property.Editable());
  EXPECT_EQ(property.Max(), 0);
  EXPECT_EQ(property.Min(), 0);

  property.setTypeOfProp(PTTEXT);
  property.SetLimits(10, 2);
  property.setCanBeEmpty(true);
  EXPECT_EQ(property.Max(), 10);
  // Changing the type clears the limits and IsLimited, and a new combo starts with no options.
  property.setTypeOfProp(PTCOMBO);
  EXPECT_FALSE(property.IsLimited());
  EXPECT_EQ(property.Max(), 0);
  EXPECT_EQ(property.Min(), 0);
  EXPECT_EQ(property.OptionCount(), 0);
  // On a combo only IsLimited follows; the limits and emptiness stay put.
  property.SetLimits(5, 1);
  property.setCanBeEmpty(false);
  property.setCanBeEmpty(true);
  EXPECT_TRUE(property.IsLimited());
  EXPECT_EQ(property.Max(), 0);
  EXPECT_EQ(property.Min(), 0);
}

TEST(PropertyModelTest, ComboValueBecomesA16BitIntegerHalvesToEven) {
  cProperty combo;
  combo.setTypeOfProp(PTCOMBO);
  const struct {
    QVariant given;
    int stored;
  } cases[] = {{1.5, 2}, {2.5, 2}, {-0.5, 0}, {QStringLiteral(" 3 "), 3}, {7, 7}};
  // Combo values are rounded half to even, so 1.5 and 2.5 both give 2 and -0.5 gives 0. Text is
  // trimmed before it is read.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given.toString().toStdString());
    combo.setValue(c.given);
    EXPECT_EQ(combo.Value().toInt(), c.stored);
  }
  for (const QVariant& bad : {QVariant(QStringLiteral("abc")), QVariant(40000), QVariant()}) {
    SCOPED_TRACE(bad.toString().toStdString());
    EXPECT_THROW(combo.setValue(bad), PropertyError);
    // A refused value leaves the previous one in place: 7, from the last good case.
    EXPECT_EQ(combo.Value().toInt(), 7);
  }
  // Other types keep what they are given.
  cProperty text;
  text.setTypeOfProp(PTTEXT);
  text.setValue(1.5);
  EXPECT_EQ(text.Value(), QVariant(1.5));
}

TEST(PropertyModelTest, OptionsOfACombo) {
  cProperty combo;
  combo.setTypeOfProp(PTCOMBO);
  combo.AddOption("8 bits");
  combo.AddOption("16 bits");
  // OptionItem counts from zero, so 1 is the second option.
  EXPECT_EQ(combo.OptionItem(1), "16 bits");
  EXPECT_EQ(combo.OptionCount(), 2);
  // Duplicate options are found ignoring case.
  EXPECT_THROW(combo.AddOption("8 BITS"), PropertyError);
  // OptionRemove by number counts from one, unlike OptionItem, so 1 removes "8 bits".
  combo.OptionRemove(1);
  EXPECT_EQ(combo.options(), QStringList{"16 bits"});
  // Removal by text also ignores case.
  combo.OptionRemove(QStringLiteral("16 Bits"));
  EXPECT_EQ(combo.OptionCount(), 0);
}

TEST(PropertyModelTest, OptionOperationsRefuseOtherTypes) {
  cProperty text;
  text.setTypeOfProp(PTTEXT);
  const std::function<void()> operations[] = {
      [&] { text.AddOption("x"); }, [&] { text.OptionItem(0); }, [&] { text.OptionCount(); },
      [&] { text.OptionRemove(1); }, [&] { text.OptionRemove(QStringLiteral("x")); }};
  for (const auto& operation : operations) {
    try {
      operation();
      ADD_FAILURE() << "no error";
    } catch (const PropertyError& error) {
      // Every option operation on a non-combo throws the same code and text, including the
      // read-only ones.
      EXPECT_EQ(error.code(), 0x80040201u);
      EXPECT_EQ(error.text(), "The property's type is not PTCOMBO");
    }
  }
}

TEST(PropertyModelTest, AddSetsEveryMemberAndReportsItsFailures) {
  ScriptedUserInterface ui;
  cProperties rows(ui);
  QObject publisher;
  // The arguments are name, key, type, publisher, method and value, then editable and, optionally,
  // max, min and can-be-empty.
  rows.Add("Code", "Code", PTINTEGER, &publisher, "mmmm", 12, true);
  rows.Add("Name", "Name", PTTEXT, nullptr, {}, "abc", false, 32, 1, true);
  ASSERT_EQ(rows.Count(), 2);
  // Keys are looked up ignoring case.
  const cProperty* code = rows.item("code");
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(code->CallingObject(), &publisher);
  EXPECT_EQ(code->CallBackFunction(), "mmmm");
  EXPECT_EQ(code->Value().toInt(), 12);
  EXPECT_TRUE(code->Editable());
  // Limits apply even when none were given.
  EXPECT_TRUE(code->IsLimited());
  EXPECT_EQ(code->Max(), 0);
  EXPECT_FALSE(code->CanBeEmpty());
  // item by number counts from one, so 2 is Name.
  EXPECT_EQ(rows.item(2)->Max(), 32);
  EXPECT_EQ(rows.item(2)->Min(), 1);
  EXPECT_TRUE(rows.item(2)->CanBeEmpty());
  EXPECT_TRUE(ui.messages().isEmpty());

  // "CODE" clashes with "Code" when case is ignored, and "abc" cannot become a combo value. Each
  // failure shows one message and adds nothing.
  rows.Add("Other", "CODE", PTTEXT, nullptr, {}, "x", true);
  rows.Add("Depth", "Depth", PTCOMBO, nullptr, {}, "abc", true);
  EXPECT_EQ(ui.messages(), (QStringList{"This key is already associated with an element of this collection",
                                        "Type mismatch"}));
  EXPECT_EQ(rows.Count(), 2);
  // The clash left the first row untouched.
  EXPECT_EQ(rows.item("Code")->Name(), "Code");

  QStringList order;
  // Rows are visited in the order they were added.
  for (const cProperty& row : rows) order << row.Key();
  EXPECT_EQ(order, (QStringList{"Code", "Name"}));
  // Removing number 1 takes Code, which leaves Name first.
  rows.Remove(1);
  EXPECT_EQ(rows.item(1)->Key(), "Name");
  rows.Clear();
  EXPECT_EQ(rows.Count(), 0);
}
