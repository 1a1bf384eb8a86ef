/*
 * Checks that readBooleanSettingText accepts true and false in any letter case and any integer,
 * even with spaces around it, where nonzero means true. Other words, nan, inf, blank and empty
 * text give no value. booleanSettingText writes True or False.
 */
#include <gtest/gtest.h>

#include "base/BooleanSetting.h"

TEST(BooleanSetting, ReadsWordsInAnyCaseAndNumbers) {
  struct Case { const char* text; std::optional<bool> expected; };
  for (const Case& c : {Case{"TRUE", true}, Case{"false", false}, Case{"True", true}, Case{"2", true},
                        Case{"0", false}, Case{"-1", true}, Case{" 1 ", true}, Case{"no", std::nullopt},
                        Case{"yes", std::nullopt}, Case{"nan", std::nullopt}, Case{"inf", std::nullopt}, Case{" ", std::nullopt}, Case{"", std::nullopt}})
    EXPECT_EQ(readBooleanSettingText(c.text), c.expected) << c.text;
  EXPECT_EQ(booleanSettingText(true), "True");
  EXPECT_EQ(booleanSettingText(false), "False");
}
