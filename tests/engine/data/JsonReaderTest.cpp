// Reading JSON text: failures give the byte and the parser's reason, and nesting past the limit
// is refused by a scan that runs before the parser.
#include <string>

#include <gtest/gtest.h>

#include "engine/data/JsonReader.h"

namespace {

using Engine::JsonParseError;
using Engine::JsonReader;

std::string Nested(size_t depth, std::string_view inner = "") {
    return std::string(depth, '[') + std::string(inner) + std::string(depth, ']');
}

TEST(JsonReaderTest, AKeyMayRepeatOnlyInAnotherObject) {
    JsonParseError error;
    const auto json = JsonReader::Parse(R"({"a": {"a": 1}, "b": [{"a": 2}, {"a": 3}]})", error);
    ASSERT_TRUE(json) << error.reason;
    EXPECT_EQ(json->at("b").at(1).at("a"), 3);
}

TEST(JsonReaderTest, MalformedTextGivesTheBytePositionAndTheParsersReason) {
    const struct {
        const char* text;
        size_t byte;
        const char* reason;
    } cases[] = {
        {"", 1, "unexpected end of input"},
        {"{\"a\": 1,}", 9, "unexpected '}'; expected string literal"},
        {"[1, 2", 6, "unexpected end of input; expected ']'"},
        {"{\"a\" 1}", 6, "expected ':'"},
        {"{} trailing", 6, "expected end of input"}, // stops at the 'a' that makes "tr" no literal
        {"\"\xff\"", 2, "ill-formed UTF-8"},
        // Reported by the library as out of range rather than as a parse error.
        {"[1, 1e400]", 9, "number overflow parsing '1e400'"},
        // A repeated key, at its closing quote: the library itself would keep the last one.
        {"{\"a\": 1, \"a\": 2}", 12, "duplicate key \"a\""},
        {"{\"o\": {\"k\": 1, \"k\": 2}}", 18, "duplicate key \"k\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        JsonParseError error;
        EXPECT_FALSE(JsonReader::Parse(c.text, error));
        EXPECT_EQ(error.byte, c.byte);
        EXPECT_NE(error.reason.find(c.reason), std::string::npos) << error.reason;
        EXPECT_FALSE(error.reason.starts_with("[json.exception")) << error.reason;
    }
}

TEST(JsonReaderTest, ReadsWellFormedText) {
    JsonParseError error;
    const auto json = JsonReader::Parse(R"({"name": "Zoë", "values": [1, 2.5, true, null]})", error);
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["name"], "Zoë");
    EXPECT_EQ((*json)["values"].size(), 4u);
}

TEST(JsonReaderTest, NestingUpToTheLimitIsReadAndOneLevelMoreIsRefused) {
    JsonParseError error;
    EXPECT_TRUE(JsonReader::Parse(Nested(JsonReader::MAX_DEPTH), error));

    const struct {
        const char* what;
        std::string text;
        size_t byte;
    } tooDeep[] = {
        {"arrays", Nested(JsonReader::MAX_DEPTH + 1), JsonReader::MAX_DEPTH + 1},
        {"objects and arrays", "{\"a\":" + Nested(JsonReader::MAX_DEPTH) + "}", 6 + JsonReader::MAX_DEPTH - 1},
        // Never closed: the scan answers before the parser could complain about the end.
        {"a million open brackets", std::string(1000000, '['), JsonReader::MAX_DEPTH + 1},
        // The string holds one escaped backslash, so the brackets after it are real.
        {"after an escaped backslash", "[\"\\\\\"," + Nested(JsonReader::MAX_DEPTH) + "]", 6 + JsonReader::MAX_DEPTH},
    };
    for (const auto& c : tooDeep) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(JsonReader::Parse(c.text, error));
        EXPECT_EQ(error.reason, "nesting deeper than 64 levels");
        EXPECT_EQ(error.byte, c.byte);
    }
}

TEST(JsonReaderTest, BracketsInsideStringsDoNotCount) {
    JsonParseError error;
    const std::string brackets(200, '[');
    EXPECT_TRUE(JsonReader::Parse("[\"" + brackets + "\"]", error));
    EXPECT_TRUE(JsonReader::Parse("[\"\\\"" + brackets + "\"]", error)) << error.reason; // after an escaped quote
}

} // namespace
