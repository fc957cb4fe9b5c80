/*
 * Finds a shortest winning run of rolls by searching the level's states layer by layer. The
 * constructor turns the level into bit positions, masks and neighbour tables. Run packs the start
 * state, replays the rolls already played, then alternates ExpandSlice, which reads the stored
 * states, with InsertSlice, which appends new ones. For each state Unpack works out the allowed
 * rolls and Roll builds each successor, asking Reaches whether the character can walk on. A
 * state's number is its index in _keys, _parents and _moves, which Retrace follows back from a
 * win.
 */
#include "game/utilities/LevelSearch.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <thread>

#include "game/utilities/CubeRollTable.h"

namespace Quillmoor::Utilities {

namespace {

/// Runs `work(0)` … `work(workers - 1)`, the first on the calling thread, and waits for all.
template <typename Work> void RunWorkers(int workers, const Work& work) {
    // The threads hold `work` by reference, so they must be joined before this returns. A single
    // worker starts no thread.
    std::vector<std::thread> threads;
    threads.reserve(size_t(workers > 1 ? workers - 1 : 0));
    for (int w = 1; w < workers; ++w) {
        threads.emplace_back([&work, w] { work(w); });
    }
    work(0);
    for (auto& thread : threads) {
        thread.join();
    }
}

} // namespace

template <int KeyWords, int BoardWords>
LevelSearch<KeyWords, BoardWords>::LevelSearch(const DataContainers::LevelDescription& level,
                                               const SolverStateLayout& layout, const SolverOptions& options)
    : _level(level), _layout(layout), _options(options) {
    const int hardware = int(std::thread::hardware_concurrency());
    _threads = options.threads > 0 ? options.threads : std::clamp(hardware, 1, 4);
    _blocks.resize(size_t(_threads));
    // With 3 columns the stride is 4: cell (2, 0) is bit 2, bit 3 is spare and cell (0, 1) is bit
    // 4, so neighbouring bits never belong to different rows.
    _stride = level.size.x + 1;
    _cubes = int(level.cubes.size());
    _rollWords = (level.cubes.size() * 4 + 63) / 64;
    for (int cell = 0; cell < level.size.GetAmount(); ++cell) {
        const auto at = Bramblekit::Utilities::Int2::FromInt(cell, level.size);
        _cellBit.push_back(at.y * _stride + at.x);
        _grid |= Board::Bit(_cellBit.back());
    }
    // The spare bit closing the first row lies on no cell.
    const int offGrid = _stride - 1;
    for (int cell = 0; cell < level.size.GetAmount(); ++cell) {
        const auto at = Bramblekit::Utilities::Int2::FromInt(cell, level.size);
        std::array<int, 4> around{}, aroundBit{};
        for (size_t d = 0; d < CubeRollTable::DIRECTIONS.size(); ++d) {
            const auto next = at + CubeRollTable::DIRECTIONS[d];
            around[d] = next.CheckIfInBounds(level.size) ? next.ToInt(level.size) : -1;
            // An off-grid neighbour gets a bit that `_grid` lacks, so Unpack finds that roll
            // closed without a bounds check.
            aroundBit[d] = around[d] >= 0 ? _cellBit[size_t(around[d])] : offGrid;
        }
        _neighbour.push_back(around);
        _neighbourBit.push_back(aroundBit);
    }
    for (int c = 0; c < int(level.cubes.size()); ++c) {
        const StateField& cell = layout.CubeCell(c);
        const StateField& turn = layout.CubeTurn(c);
        const StateField& shown = layout.CubeShown(c);
        CubeBits bits;
        bits.word = layout.CubeWord(c);
        bits.cellShift = cell.shift;
        bits.cellMask = cell.mask;
        bits.turnShift = turn.shift;
        bits.turnMask = turn.mask;
        bits.shown = shown.mask << shown.shift;
        bits.all = (cell.mask << cell.shift) | (turn.mask << turn.shift) | bits.shown;
        _cubeBits.push_back(bits);
    }
    const CubeRollTable& rolls = CubeRollTable::Get();
    for (const auto& cube : level.cubes) {
        uint32_t turns = 0;
        for (int o = 0; o < CubeRollTable::ORIENTATIONS; ++o) {
            if (std::find(cube.walkable.begin(), cube.walkable.end(), rolls.UpFace(o)) != cube.walkable.end()) {
                turns |= uint32_t(1) << o;
            }
        }
        _walkableTurns.push_back(turns);
        _cubeBlocks.push_back(cube.objectPassable ? 0 : 1);
    }
    _coverableAt.assign(size_t(level.size.GetAmount()), -1);
    for (size_t i = 0; i < level.waypoints.size(); ++i) {
        const auto& waypoint = level.waypoints[i];
        const int cell = waypoint.cell.ToInt(level.size);
        _waypointBit.push_back(_cellBit[cell]);
        // A waypoint that cubes can cover may vanish during play, so Unpack looks it up in each
        // state. The others go into the fixed boards once.
        if (waypoint.objectPassable) {
            _coverableAt[cell] = int(i);
        } else {
            _fixedBlocking |= Board::Bit(_cellBit[cell]);
            if (waypoint.playerPassable) {
                _fixedPassable |= Board::Bit(_cellBit[cell]);
            }
        }
    }
}

template <int KeyWords, int BoardWords> SolverResult LevelSearch<KeyWords, BoardWords>::Run() {
    SolverResult result;
    if (_level.waypoints.size() < 2) {
        return result; // nowhere to walk to: nothing wins
    }
    // Fields not set below stay zero: the cubes start in orientation 0 and the character at
    // waypoint 0.
    Key start{};
    for (size_t c = 0; c < _level.cubes.size(); ++c) {
        _layout.CubeCell(int(c)).Set(start.data(), uint64_t(_level.cubes[c].cell.ToInt(_level.size)));
        _layout.CubeShown(int(c)).Set(start.data(), 1);
    }
    for (size_t i = 0; i < _level.waypoints.size(); ++i) {
        _layout.WaypointShown(int(i)).Set(start.data(), 1);
    }
    bool won = false;
    start = Replay(start, won);
    // Roll does not record a win in the key, so a win by the played rolls has to be answered here;
    // the search would go on to look for another winning roll.
    if (won) {
        result.outcome = SolverOutcome::Solved;
        result.states = 1;
        return result;
    }
    // State numbers are 32-bit. Address space for the states the limit allows (up to 16 million),
    // so the arrays seldom move; pages are only touched as states arrive.
    _options.maxStates = std::min(_options.maxStates, size_t(1) << 31);
    const size_t room = std::min(_options.maxStates, size_t(1) << 24) + SLICE;
    _keys.reserve(room);
    _parents.reserve(room);
    _moves.reserve(room);
    const uint64_t hash = Set::Hash(start);
    _shards[ShardOf(hash)].set.Insert(start, hash);
    _keys.push_back(start);
    _parents.push_back(NO_STATE);
    _moves.push_back(0);

    // One pass per layer: the states from `begin` to `end` are equally many rolls from the start,
    // and their successors go behind `end`. If layer [0, 1) adds 3 states, the next is [1, 4). A
    // layer that adds none ends the loop, and the outcome keeps its default, Unsolvable.
    for (size_t begin = 0, end = 1; begin < end; begin = end, end = _keys.size()) {
        for (size_t slice = begin; slice < end; slice += SLICE) {
            const size_t sliceEnd = std::min(end, slice + SLICE);
            const int workers = WorkersFor(sliceEnd - slice);
            ExpandSlice(uint32_t(slice), uint32_t(sliceEnd), workers);
            // Workers hold ascending ranges and each stops at its first win, so the first worker
            // with a win has the lowest winning state, whatever the number of workers.
            for (int w = 0; w < workers; ++w) {
                if (_blocks[w].winParent != NO_STATE) {
                    result.outcome = SolverOutcome::Solved;
                    result.solution = Retrace(_blocks[w].winParent, _blocks[w].winMove);
                    result.states = _keys.size();
                    return result;
                }
            }
            InsertSlice(workers);
            if (_keys.size() > _options.maxStates) {
                result.outcome = SolverOutcome::GaveUp;
                result.states = _keys.size();
                return result;
            }
        }
    }
    result.states = _keys.size();
    return result;
}

// Rebuilds the boards and allowed rolls from one key. A cube that is not shown adds to no board,
// so by itself it neither blocks a roll nor carries the character, though it still stands on its
// cell.
template <int KeyWords, int BoardWords>
void LevelSearch<KeyWords, BoardWords>::Unpack(const Key& key, Unpacked& u) const {
    const size_t cubes = size_t(_cubes);
    u.passable = _fixedPassable;
    Board blocking = _fixedBlocking;
    u.shownCubes = Board();
    u.coverable = Board();
    for (size_t c = 0; c < cubes; ++c) {
        const CubeBits& bits = _cubeBits[c];
        const uint64_t word = key[size_t(bits.word)];
        u.cell[c] = int((word >> bits.cellShift) & bits.cellMask);
        u.turn[c] = uint8_t((word >> bits.turnShift) & bits.turnMask);
        u.shown[c] = (word & bits.shown) != 0;
        if (u.shown[c]) {
            const Board bit = Board::Bit(_cellBit[u.cell[c]]);
            u.shownCubes |= bit;
            if ((_walkableTurns[c] >> u.turn[c]) & 1) {
                u.passable |= bit;
            }
            if (_cubeBlocks[c]) {
                blocking |= bit;
            }
        }
    }
    for (size_t i = 0; i < _level.waypoints.size(); ++i) {
        const auto& waypoint = _level.waypoints[i];
        if (waypoint.objectPassable && _layout.WaypointShown(int(i)).Get(key.data())) {
            const Board bit = Board::Bit(_waypointBit[i]);
            u.coverable |= bit;
            if (waypoint.playerPassable) {
                u.passable |= bit;
            }
        }
    }
    u.waypoint = int(_layout.Waypoint().Get(key.data()));
    // A cube may roll into any cell of the grid whose slot does not show a blocking element.
    const Board open = _grid & ~blocking;
    for (size_t word = 0; word < _rollWords; ++word) {
        u.rolls[word] = 0;
    }
    for (size_t c = 0; c < cubes; ++c) {
        if (IsCovered(u, int(c))) {
            continue; // the cube on top takes the pointer; this one waits until it is alone
        }
        const auto& around = _neighbourBit[size_t(u.cell[c])];
        for (size_t d = 0; d < 4; ++d) {
            const size_t roll = c * 4 + d;
            u.rolls[roll / 64] |= uint64_t(open.Test(around[d])) << (roll % 64);
        }
    }
}

template <int KeyWords, int BoardWords>
void LevelSearch<KeyWords, BoardWords>::Expand(uint32_t id, Unpacked& u, Block& block) const {
    const Key key = _keys[id];
    const Key parentKey = _parents[id] == NO_STATE ? key : _keys[_parents[id]];
    Unpack(key, u);
    for (size_t word = 0; word < _rollWords; ++word) {
        for (uint64_t allowed = u.rolls[word]; allowed != 0; allowed &= allowed - 1) {
            // Taking the lowest set bit each time visits the rolls in ascending order, which keeps
            // the candidates' order fixed. Bit 6 of word 0 is roll 6: cube 1, direction 2.
            const int roll = int(word * 64) + std::countr_zero(allowed);
            bool wins = false;
            const Key next = Roll(key, u, roll, wins);
            const uint16_t move = uint16_t(roll);
            if (wins) {
                block.winParent = id;
                block.winMove = move;
                return;
            }
            // The parent is already in the set, so this only saves a candidate. If the first roll
            // covered a cube or waypoint, that stays hidden after rolling back, the keys differ
            // and the state is kept.
            if (Set::Equal(next, parentKey)) {
                continue; // rolled straight back
            }
            const uint64_t hash = Set::Hash(next);
            block.shards[ShardOf(hash)].push_back({next, hash, id, move});
        }
    }
}

// Derives the new passable board from the one in `u`, so the successor need not be unpacked to try
// the walk. `u` must come from this same `key`, and the roll must be allowed in it, because `to`
// is -1 for a direction off the grid.
template <int KeyWords, int BoardWords>
inline typename LevelSearch<KeyWords, BoardWords>::Key
LevelSearch<KeyWords, BoardWords>::Roll(const Key& key, const Unpacked& u, int roll, bool& wins) const {
    const int c = roll / 4;
    const int d = roll % 4;
    const int from = u.cell[size_t(c)];
    const int fromBit = _cellBit[size_t(from)];
    const int to = _neighbour[size_t(from)][size_t(d)];
    const int toBit = _cellBit[size_t(to)];
    Key next = key;
    uint64_t* k = next.data();
    const int turn = CubeRollTable::Get().Rolled(u.turn[c], d);
    const CubeBits& bits = _cubeBits[size_t(c)];
    k[bits.word] =
        (k[bits.word] & ~bits.all) | (uint64_t(to) << bits.cellShift) | (uint64_t(turn) << bits.turnShift) | bits.shown;
    // The slot rolled into now shows this cube, whatever it showed before.
    if (u.shownCubes.Test(toBit)) {
        _layout.CubeShown(ShownCubeAt(u, to, c)).Set(k, 0);
    }
    if (u.coverable.Test(toBit)) {
        _layout.WaypointShown(_coverableAt[to]).Set(k, 0);
    }
    // The slot left shows nothing, even when it showed another cube on the same cell.
    if (!u.shown[c] && u.shownCubes.Test(fromBit)) {
        _layout.CubeShown(ShownCubeAt(u, from, c)).Set(k, 0);
    }
    // Both slots lose what they showed; the target becomes passable again only if the cube's new
    // up face is walkable.
    Board passable = u.passable & ~(Board::Bit(fromBit) | Board::Bit(toBit));
    if ((_walkableTurns[c] >> turn) & 1) {
        passable |= Board::Bit(toBit);
    }
    wins = false;
    // A roll advances the character by at most one waypoint, even if the path runs on to later
    // ones. With three waypoints, reaching index 1 stores 1; reaching index 2 from there meets 1 +
    // 2 == 3 and wins.
    if (Reaches(passable, _waypointBit[u.waypoint], _waypointBit[u.waypoint + 1])) {
        if (u.waypoint + 2 == int(_level.waypoints.size())) {
            wins = true;
        } else {
            _layout.Waypoint().Set(k, uint64_t(u.waypoint + 1));
        }
    }
    return next;
}

template <int KeyWords, int BoardWords>
typename LevelSearch<KeyWords, BoardWords>::Key LevelSearch<KeyWords, BoardWords>::Replay(Key start, bool& wins) const {
    wins = false;
    Unpacked u;
    for (const LevelMove& move : _options.played) {
        const auto direction =
            std::find(CubeRollTable::DIRECTIONS.begin(), CubeRollTable::DIRECTIONS.end(), move.direction);
        // These checks come first because the cube and direction serve as indices below.
        if (wins || move.cube < 0 || move.cube >= _cubes || direction == CubeRollTable::DIRECTIONS.end()) {
            throw std::invalid_argument("a played roll names no cube or direction, or comes after the win");
        }
        Unpack(start, u);
        const int roll = move.cube * 4 + int(direction - CubeRollTable::DIRECTIONS.begin());
        if (u.cell[size_t(move.cube)] != move.cell.ToInt(_level.size) ||
            ((u.rolls[size_t(roll / 64)] >> (roll % 64)) & 1) == 0) {
            throw std::invalid_argument("a played roll is not allowed where it is made");
        }
        start = Roll(start, u, roll, wins);
    }
    return start;
}

template <int KeyWords, int BoardWords>
bool LevelSearch<KeyWords, BoardWords>::Reaches(Board passable, int start, int finish) const {
    // Breadth-first by whole rings: the character's depth-first search reaches the finish exactly
    // when the finish borders the start or a passable cell joined to the start by passable cells.
    const Board goal = Board::Bit(finish);
    Board reached = Board::Bit(start);
    for (;;) {
        // The goal is tested before masking, so neither finish nor start need be passable. Spare
        // bits are never in `passable`, so the walk cannot wrap into the next row.
        const Board grown = reached.Grown(_stride);
        if ((grown & goal).Any()) {
            return true;
        }
        const Board next = (grown & passable) | reached;
        if (next == reached) {
            return false;
        }
        reached = next;
    }
}

// When cube 1 rolls onto cube 0, cube 0 is hidden and waits; once cube 1 leaves, cube 0 is alone,
// still hidden, and may roll, which shows it again. The other cube need not be shown: two hidden
// cubes on one cell hold each other there.
template <int KeyWords, int BoardWords>
bool LevelSearch<KeyWords, BoardWords>::IsCovered(const Unpacked& u, int cube) const {
    if (u.shown[size_t(cube)]) {
        return false;
    }
    for (int c = 0; c < _cubes; ++c) {
        if (c != cube && u.cell[size_t(c)] == u.cell[size_t(cube)]) {
            return true;
        }
    }
    return false;
}

template <int KeyWords, int BoardWords>
int LevelSearch<KeyWords, BoardWords>::ShownCubeAt(const Unpacked& u, int cell, int except) const {
    for (int c = 0; c < _cubes; ++c) {
        if (c != except && u.shown[c] && u.cell[c] == cell) {
            return c;
        }
    }
    return -1;
}

// InsertSlice must get the same `workers` afterwards, since blocks beyond that number may still
// hold candidates of an earlier slice.
template <int KeyWords, int BoardWords>
void LevelSearch<KeyWords, BoardWords>::ExpandSlice(uint32_t begin, uint32_t end, int workers) {
    RunWorkers(workers, [&](int w) {
        Block& block = _blocks[size_t(w)];
        for (auto& shard : block.shards) {
            shard.clear();
        }
        block.winParent = NO_STATE;
        Unpacked unpacked;
        const uint32_t count = end - begin;
        // Computing both bounds from the total leaves no gaps: 10 states for 4 workers split at 2,
        // 5 and 7.
        const uint32_t first = begin + uint32_t(uint64_t(count) * uint32_t(w) / uint32_t(workers));
        const uint32_t last = begin + uint32_t(uint64_t(count) * uint32_t(w + 1) / uint32_t(workers));
        for (uint32_t id = first; id < last && block.winParent == NO_STATE; ++id) {
            Expand(id, unpacked, block);
        }
    });
}

template <int KeyWords, int BoardWords> void LevelSearch<KeyWords, BoardWords>::InsertSlice(int workers) {
    // Each shard keeps, in place and in order, the candidates its set had not seen.
    RunWorkers(workers, [&](int w) {
        // Each shard has one worker, so its set needs no lock: with 3 workers, worker 1 takes
        // shards 1, 4, 7, 10 and 13. Blocks are read in ascending order, so among equal candidates
        // the one with the lowest parent is kept.
        for (int s = w; s < SHARDS; s += workers) {
            for (int b = 0; b < workers; ++b) {
                std::vector<Candidate>& list = _blocks[size_t(b)].shards[size_t(s)];
                size_t kept = 0;
                for (size_t i = 0; i < list.size(); ++i) {
                    if (i + PREFETCH < list.size()) {
                        _shards[size_t(s)].set.Prefetch(list[i + PREFETCH].hash);
                    }
                    if (_shards[size_t(s)].set.Insert(list[i].key, list[i].hash)) {
                        list[kept++] = list[i];
                    }
                }
                list.resize(kept);
            }
        }
    });
    // Appending by shard, then block, on one thread gives the same state numbers for any number of
    // workers. The three arrays share an index and must grow together.
    for (int s = 0; s < SHARDS; ++s) {
        for (int b = 0; b < workers; ++b) {
            for (const Candidate& candidate : _blocks[size_t(b)].shards[size_t(s)]) {
                _keys.push_back(candidate.key);
                _parents.push_back(candidate.parent);
                _moves.push_back(candidate.move);
            }
        }
    }
}

// The winning state is not stored, so the steps begin with its parent and the winning roll. If
// that parent is state 9, reached from 5, reached from 0, the steps 9, 5, 0 are reversed into
// three moves. Each cell is read from the state before its roll. State 0 already includes the
// played rolls, so they are not in the solution.
template <int KeyWords, int BoardWords>
LevelSolution LevelSearch<KeyWords, BoardWords>::Retrace(uint32_t parent, uint16_t move) const {
    std::vector<std::pair<uint32_t, uint16_t>> steps{{parent, move}};
    for (uint32_t id = parent; _parents[id] != NO_STATE; id = _parents[id]) {
        steps.emplace_back(_parents[id], _moves[id]);
    }
    LevelSolution solution;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        const int cube = step->second / 4;
        const auto cell = _layout.CubeCell(cube).Get(_keys[step->first].data());
        solution.moves.push_back({Bramblekit::Utilities::Int2::FromInt(int(cell), _level.size),
                                  CubeRollTable::DIRECTIONS[step->second % 4], cube});
    }
    return solution;
}

template <int KeyWords, int BoardWords> int LevelSearch<KeyWords, BoardWords>::WorkersFor(size_t states) const {
    // Small slices are not worth starting threads for.
    return std::clamp(int(states / 1024), 1, _threads);
}

// The member definitions live here, so each pair of widths that SolveWith can choose needs a line;
// a new width without one would fail to link.
template class LevelSearch<1, 1>;
template class LevelSearch<1, 5>;
template class LevelSearch<2, 1>;
template class LevelSearch<2, 5>;
template class LevelSearch<4, 1>;
template class LevelSearch<4, 5>;

} // namespace Quillmoor::Utilities
