// The breadth-first search behind LevelSolver, for keys of `KeyWords` words and grids that fit
// `BoardWords` words of bits. It stores each state once (packed key, parent index, roll) in flat
// arrays in search order and expands a layer in slices: worker threads expand contiguous blocks of
// a slice into per-shard candidate lists, then each shard's set takes its candidates in order.
// Both the candidates' order and the shard a key goes to are independent of the thread count, so
// the states and the solution found are too.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/data_containers/LevelDescription.h"
#include "game/utilities/GridBitboard.h"
#include "game/utilities/LevelSolver.h"
#include "game/utilities/PackedStateSet.h"
#include "game/utilities/SolverStateLayout.h"

namespace Quillmoor::Utilities {

template <int KeyWords, int BoardWords> class LevelSearch {
public:
    LevelSearch(const DataContainers::LevelDescription& level, const SolverStateLayout& layout,
                const SolverOptions& options);

    SolverResult Run();

private:
    using Key = std::array<uint64_t, KeyWords>;
    using Board = GridBitboard<BoardWords>;
    using Set = PackedStateSet<KeyWords>;

    static constexpr int SHARDS = 16;
    /// The shard is the hash's top four bits; the set's slot comes from its low bits.
    static size_t ShardOf(uint64_t hash) { return size_t(hash >> 60); }
    static constexpr size_t SLICE = 1 << 16;
    static constexpr uint32_t NO_STATE = ~uint32_t(0);
    /// Candidates ahead of the insert whose set slots are fetched early.
    static constexpr size_t PREFETCH = 16;

    struct Candidate {
        Key key;
        uint64_t hash;
        uint32_t parent;
        uint16_t move; // cube * 4 + direction
    };

    /// Where one cube's fields sit in its word of the key.
    struct CubeBits {
        int word = 0;
        int cellShift = 0, turnShift = 0;
        uint64_t cellMask = 0, turnMask = 0;
        uint64_t shown = 0; // the shown bit
        uint64_t all = 0;   // every bit of the three fields
    };

    /// One worker's output for the slice being expanded. Workers write their own blocks and
    /// shards all the time, so each sits on cache lines of its own.
    struct alignas(64) Block {
        std::array<std::vector<Candidate>, SHARDS> shards;
        uint32_t winParent = NO_STATE;
        uint16_t winMove = 0;
    };

    static constexpr int ROLL_WORDS = LevelSolver::MAX_CUBES * 4 / 64;

    /// A state unpacked for expansion.
    struct Unpacked {
        std::array<int, LevelSolver::MAX_CUBES> cell;
        std::array<uint8_t, LevelSolver::MAX_CUBES> turn;
        std::array<uint8_t, LevelSolver::MAX_CUBES> shown;
        int waypoint = 0;
        Board passable, shownCubes, coverable;
        /// Bit (cube * 4 + direction) % 64 of word (cube * 4 + direction) / 64 is set when that
        /// roll is allowed.
        std::array<uint64_t, ROLL_WORDS> rolls;
    };

    void Unpack(const Key& key, Unpacked& u) const;
    /// The state roll `roll` (cube * 4 + direction, allowed in `u`) leads to from `key`, unpacked
    /// in `u`; sets `wins` when the character's walk then reaches the last waypoint.
    Key Roll(const Key& key, const Unpacked& u, int roll, bool& wins) const;
    /// The state the played rolls lead to from `start`; sets `wins` when they won.
    Key Replay(Key start, bool& wins) const;
    /// Adds the states one roll away from state `id` to `block`; stops at a winning roll.
    void Expand(uint32_t id, Unpacked& u, Block& block) const;
    /// Whether the character's search from `start` reaches `finish` over `passable` cells.
    bool Reaches(Board passable, int start, int finish) const;
    /// Whether another cube stands on `cube`'s cell while the grid does not show `cube`.
    bool IsCovered(const Unpacked& u, int cube) const;
    /// The other cube whose slot shows it on `cell`, if any.
    int ShownCubeAt(const Unpacked& u, int cell, int except) const;

    void ExpandSlice(uint32_t begin, uint32_t end, int workers);
    void InsertSlice(int workers);
    LevelSolution Retrace(uint32_t parent, uint16_t move) const;
    int WorkersFor(size_t states) const;

    const DataContainers::LevelDescription& _level;
    const SolverStateLayout& _layout;
    SolverOptions _options;
    int _threads = 1;
    int _stride = 0;
    int _cubes = 0;
    size_t _rollWords = 0; // words of Unpacked::rolls in use

    // Per cell: its bit on a board, and its neighbour cell and that cell's bit in each roll
    // direction (-1 and a spare bit off the grid).
    std::vector<int> _cellBit;
    std::vector<std::array<int, 4>> _neighbour;
    std::vector<std::array<int, 4>> _neighbourBit;
    Board _grid; // every cell
    std::vector<CubeBits> _cubeBits;
    // Per cube: orientations that put a walkable face up (bit o), and whether it blocks rolls.
    std::vector<uint32_t> _walkableTurns;
    std::vector<uint8_t> _cubeBlocks;
    // Waypoints: each one's board bit; which coverable waypoint (or -1) sits on each cell; the
    // boards of the waypoints no cube can roll onto, which never change.
    std::vector<int> _waypointBit;
    std::vector<int> _coverableAt;
    Board _fixedPassable, _fixedBlocking;

    std::vector<Key> _keys;
    std::vector<uint32_t> _parents;
    std::vector<uint16_t> _moves;
    struct alignas(64) Shard {
        Set set;
    };
    std::array<Shard, SHARDS> _shards;
    std::vector<Block> _blocks;
    std::array<std::vector<Candidate>, SHARDS> _accepted;
};

} // namespace Quillmoor::Utilities
