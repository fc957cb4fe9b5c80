#include "engine/core/Format.h"

#include <optional>

namespace Engine {

namespace {

/// The argument index written in `digits` when it names one of `count` arguments. Digits are
/// read only while the number stays below `count`, so no index is too long to read.
std::optional<size_t> ArgumentIndex(std::string_view digits, size_t count) {
    if (digits.empty()) {
        return std::nullopt;
    }
    size_t index = 0;
    for (char digit : digits) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        index = index * 10 + size_t(digit - '0');
        if (index >= count) {
            return std::nullopt;
        }
    }
    return index;
}

} // namespace

std::string FormatArgs(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            size_t close = pattern.find('}', i);
            if (close != std::string_view::npos) {
                if (std::optional<size_t> index = ArgumentIndex(pattern.substr(i + 1, close - i - 1), args.size())) {
                    out += args[*index];
                    i = close;
                    continue;
                }
            }
        }
        out.push_back(pattern[i]);
    }
    return out;
}

} // namespace Engine
