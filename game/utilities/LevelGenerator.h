// Makes levels whose fewest winning rolls, as the level solver finds them, are exactly a wanted
// number. Candidates are drawn from a SeededRandom and improved one change at a time (an element
// moved, a cube's walkable faces drawn again) while the solver's par comes no further from the
// wanted one; a run that stalls starts over from a fresh candidate. Everything depends only on
// the options, so the same options give the same level everywhere. A candidate whose solution
// rolls a cube off a cell it shares with another is passed over: on screen the two look like one
// cube, and a level should not hang on telling them apart.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "framework/utilities/Int2.h"

#include "game/data_containers/LevelDescription.h"

namespace Quillmoor::Utilities {

class SeededRandom;
struct LevelSolution;

struct GeneratorOptions {
    uint64_t seed = 0;
    /// The wanted par, 1 to LevelGenerator::MAX_PAR.
    int par = 1;
    /// Columns and rows; (0, 0) picks LevelGenerator::SizeFor(par).
    Bramblekit::Utilities::Int2 size{0, 0};
    /// The level's name; empty gives "Generated_<seed>".
    std::string name;
    /// When set and raised, the search gives up at its next candidate change and finds nothing.
    const std::atomic<bool>* stop = nullptr;
};

class LevelGenerator {
public:
    static constexpr int MAX_PAR = 40;
    /// Fresh candidates tried before giving up.
    static constexpr int RESTARTS = 400;
    /// Changes tried on one candidate before starting over.
    static constexpr int CHANGES = 60;
    /// Searched states beyond which a candidate counts as too hard to judge.
    static constexpr size_t MAX_STATES = 200'000;

    /// The board a level of `par` rolls gets when no size is asked for.
    static Bramblekit::Utilities::Int2 SizeFor(int par);
    /// Whether `size` can hold a generated level (room for the cubes and waypoints).
    static bool SizeFits(Bramblekit::Utilities::Int2 size);
    /// A level with its par recorded, or nothing when the options are out of range, no level
    /// with that par was found or the search was stopped.
    static std::optional<DataContainers::LevelDescription> Generate(const GeneratorOptions& options);
    /// Whether a roll of `solution` moves a cube while another cube stands on the same cell.
    static bool RollsAStackedCube(const DataContainers::LevelDescription& level, const LevelSolution& solution);

private:
    static bool Stopped(const GeneratorOptions& options) { return options.stop != nullptr && options.stop->load(); }
    static DataContainers::LevelDescription Candidate(SeededRandom& random, Bramblekit::Utilities::Int2 size, int par);
    static void Change(SeededRandom& random, DataContainers::LevelDescription& level);
    /// How far the solver's par for `level` lies from `par`; -1 when it finds none.
    static int Distance(const DataContainers::LevelDescription& level, int par);
};

} // namespace Quillmoor::Utilities
