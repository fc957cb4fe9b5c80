// Positional formatting: arguments by index, and text that is no placeholder of an argument
// copied as it is.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Format.h"

namespace {

// Indexes choose the arguments, so they may appear in a different order from the call. A bool is
// written as "True" with a capital.
TEST(FormatTest, PositionalArguments) {
    EXPECT_EQ(Engine::Format("{0}{1}", "<b>[A]:</b> ", 42), "<b>[A]:</b> 42");
    EXPECT_EQ(Engine::Format("{1} -> {0}! {2}", "x", true, 1.5), "True -> x! 1.5");
}

struct LiteralCase {
    const char* name;
    const char* pattern;
};

class FormatLiteralTest : public ::testing::TestWithParam<LiteralCase> {};

// The pattern doubles as the expected output. Two arguments are passed, so {2} is the first index
// without one.
TEST_P(FormatLiteralTest, PlaceholderWithoutAnArgumentIsCopiedAsItIs) {
    EXPECT_EQ(Engine::Format(GetParam().pattern, "a", "b"), GetParam().pattern);
}

// 18446744073709551617 is 2^64 + 1: an index parser that wrapped at 64 bits would read it as 1 and
// wrongly insert "b".
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatLiteralTest,
    ::testing::Values(LiteralCase{"Word", "keep {braces}"}, LiteralCase{"IndexPastTheArguments", "{2}"},
                      LiteralCase{"IndexPastEveryInteger", "{99999999999999999999}"},
                      LiteralCase{"IndexPastSizeT", "{18446744073709551617}"}, LiteralCase{"Empty", "{}"},
                      LiteralCase{"Unclosed", "{0"}, LiteralCase{"Signed", "{-1}"}),
    [](const ::testing::TestParamInfo<LiteralCase>& param) { return std::string(param.param.name); });

} // namespace
