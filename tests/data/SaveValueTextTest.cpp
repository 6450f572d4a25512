#include <gtest/gtest.h>

#include "data/SaveValueText.h"

namespace {

TEST(SaveValueTextTest, DecimalsUseGeneralNotationWithSevenDigits) {
  const std::pair<float, const char*> cases[] = {
      {0.0f, "0"},
      {-0.0f, "0"},
      {42.5f, "42.5"},
      {-2.25f, "-2.25"},
      {0.1f, "0.1"},
      {0.0015f, "0.0015"},
      {123.456f, "123.456"},
      {1234567.0f, "1234567"},
      {3.14159265f, "3.141593"},
      {59.99999f, "59.99999"},
      {100.0f, "100"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(SaveValueText::Decimal(value), text) << text;
}

TEST(SaveValueTextTest, IntegersAndBooleans) {
  EXPECT_EQ(SaveValueText::Int(0), "0");
  EXPECT_EQ(SaveValueText::Int(-1500), "-1500");
  EXPECT_EQ(SaveValueText::Bool(true), "True");
  EXPECT_EQ(SaveValueText::Bool(false), "False");
}

TEST(SaveValueTextTest, ParsingAcceptsOnlyWholeValues) {
  for (const char* text : {"true", "True", "TRUE", "tRuE"})
    EXPECT_EQ(SaveValueText::ParseBool(text), true);
  for (const char* text : {"false", "False", "FALSE"})
    EXPECT_EQ(SaveValueText::ParseBool(text), false);
  for (const char* text : {"", "yes", "1", "True ", "truee", "T"}) {
    EXPECT_FALSE(SaveValueText::ParseBool(text)) << text;
  }
  EXPECT_EQ(SaveValueText::ParseInt("-25"), -25);
  EXPECT_EQ(SaveValueText::ParseInt("2147483647"), 2147483647);
  for (const char* text : {"", "5.0", "1e3", " 5", "5 ", "2147483648", "0x10", "+"}) {
    EXPECT_FALSE(SaveValueText::ParseInt(text)) << text;
  }
  EXPECT_EQ(SaveValueText::ParseDecimal("42.5"), 42.5f);
  EXPECT_EQ(SaveValueText::ParseDecimal("-1"), -1.0f);
  EXPECT_EQ(SaveValueText::ParseDecimal("1e-05"), 1e-05f);
  for (const char* text : {"", "nan", "inf", "-inf", "4,5", "abc", "1e60", "42.5s"}) {
    EXPECT_FALSE(SaveValueText::ParseDecimal(text)) << text;
  }
}

TEST(SaveValueTextTest, DecimalsReadBackAsWritten) {
  for (const float value : {0.0f, 42.5f, 3.14159265f, 0.0015f, 1234567.0f, -7.125f}) {
    const std::string text = SaveValueText::Decimal(value);
    EXPECT_EQ(SaveValueText::Decimal(*SaveValueText::ParseDecimal(text)), text);
  }
}

}  // namespace
