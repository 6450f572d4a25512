#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "CaseNames.h"
#include "platform/device/PathText.h"

namespace {

struct PathCase {
  const char* name;
  std::string path;
  std::string text;
};

void PrintTo(const PathCase& c, std::ostream* os) {
  *os << c.name;
}

const PathCase kPaths[] = {
    {"plain", "/home/ann/.local/share/ridgeflip", "/home/ann/.local/share/ridgeflip"},
    {"utf8 kept", "/home/j\xc3\xbcrgen/\xe8\xb5\x9b\xe8\xbd\xa6/\xf0\x9f\x8f\x8d",
     "/home/j\xc3\xbcrgen/\xe8\xb5\x9b\xe8\xbd\xa6/\xf0\x9f\x8f\x8d"},
    {"latin1 byte", "/home/j\xfcrgen", "/home/j\\xfcrgen"},
    {"stray continuation", "/a\x80z", "/a\\x80z"},
    {"truncated sequence", "/a\xe8\xb5", "/a\\xe8\\xb5"},
    {"overlong slash", "/a\xc0\xaf", "/a\\xc0\\xaf"},
    {"surrogate", "/a\xed\xa0\x80", "/a\\xed\\xa0\\x80"},
    {"beyond the last code point", "/a\xf4\x90\x80\x80", "/a\\xf4\\x90\\x80\\x80"},
    {"control characters", "/a\nb\x7f", "/a\\x0ab\\x7f"},
    {"backslash doubled", "/a\\xff", "/a\\\\xff"},
};

class PathTextCases : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathTextCases, AreValidUtf8AndNameTheOnePath) {
  const PathCase& c = GetParam();
  const std::string text = engine::PathText(c.path);
  EXPECT_EQ(text, c.text);
  EXPECT_NO_THROW((void)nlohmann::json(text).dump()) << "JSON takes it as it is";
}

INSTANTIATE_TEST_SUITE_P(Paths, PathTextCases, ::testing::ValuesIn(kPaths), RowName());

}  // namespace
