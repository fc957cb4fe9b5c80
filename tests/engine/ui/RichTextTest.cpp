#include <cstdlib>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

// Bytes handed out by the global operator new on this thread while a count runs, so a test can
// see how much memory reading a text takes.
namespace {
thread_local bool counting = false;
thread_local size_t countedBytes = 0;
} // namespace

void* operator new(std::size_t size) {
    if (counting) {
        countedBytes += size;
    }
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
// The non-throwing form too (std::stable_sort's buffer uses it), so nothing this file frees with
// std::free was allocated by another operator new.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

namespace {

using Engine::Color;
using Engine::RichText;
using Engine::StyledChar;

constexpr Color BASE{0.9f, 0.9f, 0.9f};
constexpr Color RED{1.f, 0.f, 0.f};

std::u32string Codepoints(const std::vector<StyledChar>& text) {
    std::u32string out;
    for (const StyledChar& c : text) {
        out += c.codepoint;
    }
    return out;
}

// Per character: '.' plain, 'b' bold, 'r' red, 'R' red and bold.
std::string Styles(const std::vector<StyledChar>& text) {
    std::string out;
    for (const StyledChar& c : text) {
        const bool red = c.color == RED;
        out += red ? (c.bold ? 'R' : 'r') : (c.bold ? 'b' : '.');
    }
    return out;
}

TEST(RichTextTest, TagsStyleTheTextBetweenThemAndDisappear) {
    const struct {
        const char* text;
        std::u32string shown;
        const char* styles;
    } cases[] = {
        {"plain", U"plain", "....."},
        {"a<b>bc</b>d", U"abcd", ".bb."},
        {"<color=#ff0000>red</color>!", U"red!", "rrr."},
        {"<color=red><b>x</b>y</color>", U"xy", "Rr"},
        {"<COLOR=\"red\">q</COLOR>", U"q", "r"},
        {"<color='#FF0000ff'>x</color>", U"x", "r"}, // the longest tag there is
        {"<b><b>x</b>y</b>z", U"xyz", "bb."},
        // Not understood, or nothing to close: stays as written.
        {"a<i>b</i>", U"a<i>b</i>", "........."},
        {"</b>x", U"</b>x", "....."},
        {"<color=#zzz>x</color>", U"<color=#zzz>x</color>", "....................."},
        {"1 < 2", U"1 < 2", "....."},
        {"open <b", U"open <b", "......."},
        {"caf\xC3\xA9", U"caf\u00e9", "...."},
        {"bad \xFF byte", U"bad \uFFFD byte", ".........."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = RichText::Parse(c.text, BASE);
        EXPECT_EQ(Codepoints(parsed), c.shown);
        EXPECT_EQ(Styles(parsed), c.styles);
    }
}

TEST(RichTextTest, ColourValuesInEveryWrittenForm) {
    const struct {
        const char* value;
        std::optional<Color> color;
    } cases[] = {
        {"#ff8000", Color(1.f, 128.f / 255.f, 0.f, 1.f)},
        {"#FF800080", Color(1.f, 128.f / 255.f, 0.f, 128.f / 255.f)},
        {"#f80", Color(1.f, 136.f / 255.f, 0.f, 1.f)},
        {"#f808", Color(1.f, 136.f / 255.f, 0.f, 136.f / 255.f)},
        {"'white'", Color(1.f, 1.f, 1.f)},
        {"Grey", Color(0.5f, 0.5f, 0.5f)},
        {"#12345", std::nullopt},
        {"#ggg", std::nullopt},
        {"mauve", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RichText::ParseColor(c.value), c.color);
    }
}

TEST(RichTextTest, CharactersOutsideTagsKeepTheBaseColour) {
    for (const StyledChar& c : RichText::Parse("ab", BASE)) {
        EXPECT_EQ(c.color, BASE);
        EXPECT_FALSE(c.bold);
    }
}

// A '<' far from any '>' is plain text. Reading it must neither copy nor search the rest of the
// text, or a long run of them costs memory and time growing with the square of its length.
TEST(RichTextTest, ReadingTakesMemoryInProportionToTheText) {
    constexpr size_t REPEATS = 10000;
    const std::string runs[] = {"<", "<i", "<color=", "</b", "a<"};
    for (const std::string& run : runs) {
        SCOPED_TRACE(run);
        std::string text;
        for (size_t i = 0; i < REPEATS; ++i) {
            text += run;
        }
        text += '>';
        countedBytes = 0;
        counting = true;
        const auto parsed = RichText::Parse(text, BASE);
        counting = false;
        EXPECT_EQ(parsed.size(), text.size()); // no tag is understood: every character stays
        // The output itself, with room for each byte read, and nothing for the tags tried.
        EXPECT_LE(countedBytes, 2 * sizeof(StyledChar) * text.size());
    }
}

} // namespace
