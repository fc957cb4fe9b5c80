// Objects stored as JSON text, read back through their fields: a round trip, and an error that
// names the place in the text or the field for every way reading can fail.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/JsonFields.h"
#include "engine/data/JsonSerializer.h"

namespace {

using Engine::JsonSerializer;

// The defaulted comparison is exact, floats included, which lets a round trip be checked with one
// EXPECT_EQ on the whole object. The delays used, 0.5 and 2, have exact float forms.
struct Wave {
    int count = 0;
    float delay = 0.f;
    bool operator==(const Wave&) const = default;
};

struct Round {
    std::string title;
    std::vector<Wave> waves;
    bool hard = false;
    uint8_t stars = 0;
    bool operator==(const Round&) const = default;
};

void to_json(nlohmann::json& json, const Wave& wave) {
    json = {{"count", wave.count}, {"delay", wave.delay}};
}

// The JSON library finds this overload through the namespace of Wave. A count has to be present,
// while an absent delay becomes 0.
void from_json(const nlohmann::json& json, Wave& wave) {
    const Engine::JsonFields fields(json);
    wave.count = fields.Get<int>("count");
    wave.delay = fields.GetOr("delay", 0.f);
}

void to_json(nlohmann::json& json, const Round& round) {
    json = {{"title", round.title}, {"waves", round.waves}, {"hard", round.hard}, {"stars", round.stars}};
}

void from_json(const nlohmann::json& json, Round& round) {
    const Engine::JsonFields fields(json);
    round.title = fields.Get<std::string>("title");
    // Each element is read through the Wave overload above, and a failure there is reported with
    // its index, as in "waves[1].count".
    round.waves = fields.Get<std::vector<Wave>>("waves");
    round.hard = fields.GetOr("hard", false);
    // The type is spelled out because a plain 0 would make this an int read. A stored -1 would
    // then fit and wrap to 255 on assignment, instead of being reported as out of range.
    round.stars = fields.GetOr<uint8_t>("stars", 0);
}

TEST(JsonSerializerTest, AnObjectSurvivesARoundTripThroughText) {
    // The title needs quote escaping and holds a non-ASCII letter, one count is negative, and 200
    // stars lies above the largest signed byte, 127.
    const Round round{"Zoë's \"first\" round", {{3, 0.5f}, {-1, 2.f}}, true, 200};
    std::string error;
    const std::optional<Round> back = JsonSerializer::FromText<Round>(JsonSerializer::ToText(round), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, round);
}

TEST(JsonSerializerTest, OptionalFieldsTakeTheirFallbackAndWholeFloatsCountAsIntegers) {
    std::string error;
    // The text writes the count as 4.0, which is accepted as 4 because nothing is lost. The delay,
    // "hard" and "stars" are left out.
    const auto round = JsonSerializer::FromText<Round>(R"({"title": "t", "waves": [{"count": 4.0}]})", error);
    ASSERT_TRUE(round) << error;
    EXPECT_EQ(round->waves, std::vector<Wave>({{4, 0.f}}));
    EXPECT_FALSE(round->hard);
}

// The range cases each pass one limit: 3000000000 is above the largest int, 2147483647, -1 is
// below a uint8_t, and -1e39 is beyond the float range of about 3.4e38. Positions in malformed
// text count from 1, so the ten bytes of an unfinished object fail at byte 11, just past the end.
TEST(JsonSerializerTest, EveryFailureSaysWhereTheTextOrWhichFieldIsWrong) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"", "malformed JSON at byte 1: parse error at line 1, column 1: syntax error while parsing value - "
             "unexpected end of input; expected '[', '{', or a literal"},
        {"{\"title\": ", "malformed JSON at byte 11: "},
        {"[1]", "must be an object, not an array"},
        {R"({"waves": []})", "field \"title\": missing"},
        {R"({"title": 5, "waves": []})", "field \"title\": type must be string, but is number"},
        {R"({"title": "t", "waves": {}})", "field \"waves\": must be an array, not an object"},
        {R"({"title": "t", "waves": [{"count": 1}, {"delay": 1}]})", "field \"waves[1].count\": missing"},
        {R"({"title": "t", "waves": [{"count": 2.5}]})",
         "field \"waves[0].count\": must be a whole number, not a number with a fraction"},
        {R"({"title": "t", "waves": [{"count": "3"}]})",
         "field \"waves[0].count\": must be a whole number, not a string"},
        {R"({"title": "t", "waves": [{"count": 3000000000}]})", "field \"waves[0].count\": is out of range"},
        {R"({"title": "t", "waves": [], "stars": -1})", "field \"stars\": is out of range"},
        {R"({"title": "t", "waves": [{"count": 1, "delay": -1e39}]})", "field \"waves[0].delay\": is out of range"},
        {R"({"title": "t", "waves": [{"count": 1, "delay": "soon"}]})",
         "field \"waves[0].delay\": type must be number, but is string"},
        {R"({"title": "t", "waves": [], "hard": 1})", "field \"hard\": type must be boolean, but is number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(JsonSerializer::FromText<Round>(c.text, error));
        // Only the start is compared, so a case can stop after the position and leave the parser's
        // own wording open.
        EXPECT_TRUE(error.starts_with(c.error)) << error;
    }
}

TEST(JsonSerializerTest, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    // The byte 0xFF occurs in no valid UTF-8 text. Writing must still succeed, so the byte comes
    // back as U+FFFD, whose encoding is EF BF BD, and the title is deliberately not equal to the
    // one written.
    const Round round{"bad \xff byte", {}, false, 0};
    std::string error;
    const auto back = JsonSerializer::FromText<Round>(JsonSerializer::ToText(round), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->title, "bad \xef\xbf\xbd byte");
}

} // namespace
