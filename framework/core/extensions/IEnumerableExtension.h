// Helpers for any sequence: a for-each that also visits elements appended to a growable list
// while it runs, and a uniformly random pick using the engine's seeded generator.
#pragma once

#include <cstddef>
#include <iterator>
#include <ranges>
#include <stdexcept>

#include "engine/core/Logger.h"
#include "engine/core/Random.h"

#include "framework/core/extensions/KeyNotFoundError.h"

namespace Bramblekit::Core::Extensions {

/// A list that can be indexed and grows at its end (vector, deque): walked by index.
template <class S>
concept GrowableIndexedList = requires(S& source, size_t index) {
    source[index];
    { source.size() } -> std::convertible_to<size_t>;
    source.push_back(source[index]);
};

class IEnumerableExtension {
public:
    /// Calls `action` on every element in order. A growable indexed list is walked by index and
    /// its size is read again before each element, so elements appended meanwhile are visited
    /// (and removals shift the rest); any other sequence is walked once.
    template <class Source, class Action> static void ForEach(Source&& source, Action action) {
        if constexpr (GrowableIndexedList<std::remove_reference_t<Source>>) {
            for (size_t i = 0; i < source.size(); ++i) {
                action(source[i]);
            }
        } else {
            for (auto&& item : source) {
                action(item);
            }
        }
    }

    /// A uniformly random element. An empty sequence logs an error and throws std::out_of_range;
    /// one that yields fewer elements than it reported logs an error and throws KeyNotFoundError.
    template <std::ranges::input_range Source>
    static std::ranges::range_value_t<Source> GetRandomElement(Source&& source) {
        const auto count = static_cast<int>(CountOf(source));
        if (count == 0) {
            Engine::Logger::Error(EMPTY_ERROR);
            throw std::out_of_range(EMPTY_ERROR);
        }
        const int pick = Engine::Random::Range(0, count);
        int position = 0;
        for (auto&& item : source) {
            if (position++ == pick) {
                return item;
            }
        }
        Engine::Logger::Error(UNKNOWN_ERROR);
        throw KeyNotFoundError(UNKNOWN_ERROR);
    }

    static constexpr const char* EMPTY_ERROR = "Couldn't get random element. Source IEnumerable is empty.";
    static constexpr const char* UNKNOWN_ERROR = "Couldn't get random element. Reason = unknown.";

private:
    template <class Source> static size_t CountOf(Source& source) {
        if constexpr (std::ranges::sized_range<Source>) {
            return std::ranges::size(source);
        } else {
            // Counted by hand: the browser build's standard library has no std::ranges::distance.
            size_t count = 0;
            for (auto it = std::ranges::begin(source); it != std::ranges::end(source); ++it) {
                ++count;
            }
            return count;
        }
    }
};

} // namespace Bramblekit::Core::Extensions
