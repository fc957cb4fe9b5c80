#include "engine/data/JsonReader.h"

#include <cstddef>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Format.h"

namespace Engine {

namespace {

/// Reads the text byte by byte for the JSON library and remembers the last byte it handed out,
/// so a failure the library does not see itself (a repeated key) still gets a position.
class TrackingIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TrackingIterator(const char* at, const char** reached) : _at(at), _reached(reached) {}

    reference operator*() const {
        *_reached = _at;
        return *_at;
    }
    TrackingIterator& operator++() {
        ++_at;
        return *this;
    }
    TrackingIterator operator++(int) {
        TrackingIterator before = *this;
        ++_at;
        return before;
    }
    bool operator==(const TrackingIterator& other) const { return _at == other._at; }

private:
    const char* _at;
    const char** _reached;
};

/// Builds the value with the JSON library's own builder, but takes every failure, with its byte,
/// as a result rather than an exception. The library's plain parse reports most failures as parse
/// errors with a position, but a number too large for a double ("1e400") as an out-of-range error
/// that has none, and that one would escape a handler of parse errors. A key given twice in one
/// object is refused too: the library would keep the last one and drop the first without a word.
class PositionedBuilder final : public nlohmann::json::json_sax_t {
public:
    PositionedBuilder(nlohmann::json& result, std::string_view text)
        : _builder(result, true), _text(text), _reached(text.data()) {}

    TrackingIterator Begin() { return TrackingIterator(_text.data(), &_reached); }
    TrackingIterator End() { return TrackingIterator(_text.data() + _text.size(), &_reached); }

    bool null() override { return _builder.null(); }
    bool boolean(bool value) override { return _builder.boolean(value); }
    bool number_integer(number_integer_t value) override { return _builder.number_integer(value); }
    bool number_unsigned(number_unsigned_t value) override { return _builder.number_unsigned(value); }
    bool number_float(number_float_t value, const string_t& text) override {
        return _builder.number_float(value, text);
    }
    bool string(string_t& value) override { return _builder.string(value); }
    bool binary(binary_t& value) override { return _builder.binary(value); }
    bool start_object(std::size_t elements) override {
        _keys.emplace_back();
        return _builder.start_object(elements);
    }
    bool key(string_t& value) override {
        if (!_keys.back().insert(value).second) {
            const size_t byte = static_cast<size_t>(_reached - _text.data()) + 1;
            _failure = {byte, Format("duplicate key \"{0}\"", value)};
            return false;
        }
        return _builder.key(value);
    }
    bool end_object() override {
        _keys.pop_back();
        return _builder.end_object();
    }
    bool start_array(std::size_t elements) override { return _builder.start_array(elements); }
    bool end_array() override { return _builder.end_array(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& failure) override {
        _failure = {position, JsonReader::Reason(failure)};
        return false;
    }

    const JsonParseError& Failure() const { return _failure; }

private:
    nlohmann::detail::json_sax_dom_parser<nlohmann::json> _builder;
    std::string_view _text;
    /// The last byte the library has read: the closing quote of a key when `key` is called.
    const char* _reached;
    /// The keys of every object still open, innermost last.
    std::vector<std::set<std::string>> _keys;
    JsonParseError _failure;
};

} // namespace

std::optional<nlohmann::json> JsonReader::Parse(std::string_view text, JsonParseError& error) {
    if (const std::optional<size_t> tooDeep = FindTooDeep(text)) {
        error = {*tooDeep + 1, Format("nesting deeper than {0} levels", MAX_DEPTH)};
        return std::nullopt;
    }
    nlohmann::json result;
    PositionedBuilder builder(result, text);
    if (!nlohmann::json::sax_parse(builder.Begin(), builder.End(), &builder)) {
        error = builder.Failure();
        return std::nullopt;
    }
    return result;
}

std::string JsonReader::Reason(const std::exception& error) {
    const std::string_view message = error.what();
    if (message.starts_with("[json.exception.")) {
        if (const size_t tagEnd = message.find("] "); tagEnd != std::string_view::npos) {
            return std::string(message.substr(tagEnd + 2));
        }
    }
    return std::string(message);
}

std::optional<size_t> JsonReader::FindTooDeep(std::string_view text) {
    // Brackets count only outside strings; inside one, a backslash escapes the next byte.
    size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MAX_DEPTH) {
                return i;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

} // namespace Engine
