// The writer's work, as a repeatable stream: each round is a random set of changes to random keys
// (values of every kind and size, deletions, now and then a delete-all first). Two streams made
// from one seed give the same rounds, so the checker can replay what the killed writer did.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "engine/data/CachedPreferenceStore.h"
#include "engine/data/IPreferenceStore.h"
#include "engine/data/PreferenceChanges.h"

namespace PrefsCrashTest {

class RandomRounds {
public:
    using Values = Engine::CachedPreferenceStore::Values;

    explicit RandomRounds(uint32_t seed) : _random(seed) {}

    /// The next round's changes.
    Engine::PreferenceChanges Next();

    /// Makes the changes in a store, as the writer does before it saves.
    static void Apply(const Engine::PreferenceChanges& changes, Engine::IPreferenceStore& store);
    /// Makes the changes in a set of expected values.
    static void Apply(const Engine::PreferenceChanges& changes, Values& values);

private:
    Engine::PreferenceValue RandomValue();
    std::string RandomText();
    int Uniform(int min, int max) { return std::uniform_int_distribution<int>(min, max)(_random); }

    std::mt19937 _random;
};

} // namespace PrefsCrashTest
