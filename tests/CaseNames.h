#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

// Names for the cases of a table, so that a listed or failed case says which row it is and
// keeps its name from one build to the next (GoogleTest would otherwise number the rows and
// print them as raw bytes).

/// `text` as a case name: letters and digits kept, a minus sign spelt out, every other run of
/// characters one '_' ("level 30 the first time" -> "level_30_the_first_time", "--seed -3" ->
/// "seed_minus3").
inline std::string CaseName(std::string_view text) {
  auto alnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  std::string name;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool minus = c == '-' && i + 1 < text.size() &&
                       std::isdigit(static_cast<unsigned char>(text[i + 1])) &&
                       (i == 0 || !alnum(text[i - 1]));
    if (alnum(c)) {
      name += c;
    } else if (minus) {
      name += "minus";
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  if (!name.empty() && name.back() == '_') name.pop_back();
  return name;
}

/// Names each case after its row's `name` field; the 4th argument of INSTANTIATE_TEST_SUITE_P.
struct RowName {
  template <typename Row>
  std::string operator()(const testing::TestParamInfo<Row>& info) const {
    return CaseName(info.param.name);
  }
};
