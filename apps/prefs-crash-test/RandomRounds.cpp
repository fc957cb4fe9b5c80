/*
 * Draws rounds of changes from one seeded generator and applies them to a store or to a set of
 * expected values. Both Apply overloads must have the same effect, because the checker compares
 * the result of one with the prediction of the other. All draws share the generator, so adding,
 * removing or reordering one changes the later rounds of a seed.
 */
#include "RandomRounds.h"

#include <cstdio>
#include <limits>

namespace PrefsCrashTest {

namespace {

/// Few enough keys that rounds keep overwriting one another, enough to fill several pages.
constexpr int KEY_COUNT = 48;
constexpr int MAX_CHANGES_PER_ROUND = 12;
/// Long strings spill over SQLite pages, so one save rewrites several of them.
constexpr int MAX_TEXT_LENGTH = 3000;

std::string KeyName(int index) {
    char name[16];
    std::snprintf(name, sizeof name, "key-%02d", index);
    return name;
}

} // namespace

Engine::PreferenceChanges RandomRounds::Next() {
    Engine::PreferenceChanges changes;
    // One round in 20, on average, starts by deleting everything.
    changes.deleteAll = Uniform(0, 19) == 0;
    const int count = Uniform(1, MAX_CHANGES_PER_ROUND);
    for (int i = 0; i < count; ++i) {
        // A key drawn twice keeps only its last change, so a round may touch fewer keys than
        // `count`.
        const std::string key = KeyName(Uniform(0, KEY_COUNT - 1));
        if (Uniform(0, 3) == 0) {
            changes.keys[key] = std::nullopt;
        } else {
            changes.keys[key] = RandomValue();
        }
    }
    return changes;
}

Engine::PreferenceValue RandomRounds::RandomValue() {
    switch (Uniform(0, 2)) {
    case 0:
        // With only the minimum given, the maximum defaults to the largest int32_t, so the full
        // range is drawn.
        return Engine::PreferenceValue(
            std::uniform_int_distribution<int32_t>(std::numeric_limits<int32_t>::min())(_random));
    case 1:
        // Finite values only: a NaN equals nothing, not even itself, so it could never be checked.
        return Engine::PreferenceValue(std::uniform_real_distribution<float>(-1e6f, 1e6f)(_random));
    default:
        return Engine::PreferenceValue(RandomText());
    }
}

std::string RandomRounds::RandomText() {
    std::string text(size_t(Uniform(0, MAX_TEXT_LENGTH)), ' ');
    for (char& c : text) {
        // Printable ASCII from space to tilde; the text never holds a NUL.
        c = static_cast<char>(Uniform(32, 126));
    }
    return text;
}

void RandomRounds::Apply(const Engine::PreferenceChanges& changes, Engine::IPreferenceStore& store) {
    // Has to come first, or it would wipe the values this same round sets.
    if (changes.deleteAll) {
        store.DeleteAll();
    }
    for (const auto& [key, value] : changes.keys) {
        if (!value) {
            store.DeleteKey(key);
        } else if (const auto* number = std::get_if<int32_t>(&*value)) {
            store.SetInt(key, *number);
        } else if (const auto* real = std::get_if<float>(&*value)) {
            store.SetFloat(key, *real);
        } else {
            store.SetString(key, std::get<std::string>(*value));
        }
    }
}

void RandomRounds::Apply(const Engine::PreferenceChanges& changes, Values& values) {
    if (changes.deleteAll) {
        values.clear();
    }
    for (const auto& [key, value] : changes.keys) {
        if (value) {
            values.insert_or_assign(key, *value);
        } else {
            // The key may well be absent, since deletions are drawn without looking at what is
            // stored; erasing it then does nothing.
            values.erase(key);
        }
    }
}

} // namespace PrefsCrashTest
