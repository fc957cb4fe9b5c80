/*
 * Translates a browser key code into a HID usage number by trying patterns first and a table last.
 * Letters, digits and function keys sit in consecutive runs, so their number is computed from the
 * start of the run. Codes that match neither give nothing.
 */
#include "backends/web/WebKeyCodes.h"

#include <array>
#include <charconv>
#include <utility>

namespace Backends::Web {

namespace {

constexpr int HID_A = 4;
constexpr int HID_1 = 30;
constexpr int HID_0 = 39;
constexpr int HID_F1 = 58;

constexpr std::array<std::pair<std::string_view, int>, 14> NAMED_KEYS = {{
    {"Enter", 40},
    {"Escape", 41},
    {"Backspace", 42},
    {"Tab", 43},
    {"Space", 44},
    {"ArrowRight", 79},
    {"ArrowLeft", 80},
    {"ArrowDown", 81},
    {"ArrowUp", 82},
    {"NumpadEnter", 88},
    {"ControlLeft", 224},
    {"ShiftLeft", 225},
    {"ControlRight", 228},
    {"ShiftRight", 229},
}};

std::optional<int> Number(std::string_view digits) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Parsing stops at the first character that is not a digit, so the end is checked too: "5"
    // passes, "5x" does not.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<int> WebKeyCodes::Scancode(std::string_view code) {
    // The length check comes first so that code[3] exists. "KeyC" gives 4 + 2 = 6.
    if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z') {
        return HID_A + (code[3] - 'A');
    }
    if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9') {
        // The number row runs 1 to 9 and then 0.
        return code[5] == '0' ? HID_0 : HID_1 + (code[5] - '1');
    }
    if (code.size() > 1 && code[0] == 'F') {
        // "F5" gives 58 + 4 = 62; "F13" is out of range and falls through to the table, which
        // lacks it.
        if (const auto n = Number(code.substr(1)); n && *n >= 1 && *n <= 12) {
            return HID_F1 + (*n - 1);
        }
    }
    for (const auto& [name, scancode] : NAMED_KEYS) {
        if (name == code) {
            return scancode;
        }
    }
    return std::nullopt;
}

} // namespace Backends::Web
