// The player's progress in the on-disk store as a data manager binds it: a file is moved aside
// only when SQLite finds it damaged; one that cannot be written is kept and read; a stored value
// of another kind converts when it converts exactly and is otherwise left as it is; and a float
// change is a change of bits. Each session runs in a child process, as the player "nobody" where
// permissions matter.
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/LogCapture.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Preferences.h"
#include "engine/data/SqlitePreferenceStore.h"

#include "framework/modules/data/DataManager.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/EngineHost.h"
#include "tests/support/TempDirectory.h"

namespace Bramblekit::Testing {

/// A data manager with the one key that matters most: the player's progress.
class MProgress : public Modules::Data::DataManager<MProgress> {
public:
    static constexpr const char* LEVEL_KEY = "Level";

    Engine::ObservableValue<int32_t> Level;

    void Bind() { BindIntRP(Level, LEVEL_KEY, 0, true); }
};

} // namespace Bramblekit::Testing

namespace {

using Bramblekit::Testing::MProgress;
using Engine::PreferenceValue;
using Engine::SqlitePreferenceStore;
using Values = Engine::CachedPreferenceStore::Values;

constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

/// What is at the store's path when the session starts.
enum class File { Sound, OwnedByRoot, Garbage, Folder };
/// What the session does after binding.
enum class Action { None, GameSetsLevel5, StoreMinusZeroVolume, StoreNaNVolume };

struct Case {
    const char* what;
    File file;
    Values stored;
    bool asPlayer; // the session runs as "nobody", who owns the data folder
    bool noRoom;   // no write may grow a file
    Action action;
    // What the session sees.
    int level;
    bool saves;       // the store can write its file
    const char* line; // the one error line contains this; empty: no error line
    bool pending;     // the action left a change for the next save
    // What the file holds afterwards.
    const char* key;
    std::optional<PreferenceValue> after;
    bool movedAside;
};

/// One session: opens the store, binds the progress, acts, saves; reports what it saw as lines.
std::string Session(const std::filesystem::path& file, Action action) {
    ::Testing::EngineHost host;
    auto owned = std::make_unique<SqlitePreferenceStore>(file);
    SqlitePreferenceStore& store = *owned;
    Engine::Preferences::SetCurrent(std::move(owned));
    MProgress* progress = Engine::SceneObject::Create("MProgress")->AddComponent<MProgress>();
    progress->Bind();
    const int seen = progress->Level.Value();
    store.Save();
    switch (action) {
    case Action::None:
        break;
    case Action::GameSetsLevel5:
        progress->Level.SetValue(5);
        break;
    case Action::StoreMinusZeroVolume:
        store.SetFloat("Volume", -0.f);
        break;
    case Action::StoreNaNVolume:
        store.SetFloat("Volume", NOT_A_NUMBER);
        break;
    }
    std::ostringstream out;
    out << seen << "\n" << store.IsPersistent() << "\n" << store.HasUnsavedChanges() << "\n";
    store.Save();
    for (const Engine::LogEntry& entry : host.Logs().Entries()) {
        if (entry.level == Engine::LogLevel::Error) {
            out << entry.message << "\n";
        }
    }
    return out.str();
}

void Prepare(const Case& c, const ::Testing::TempDirectory& folder, const std::filesystem::path& file) {
    switch (c.file) {
    case File::Sound:
    case File::OwnedByRoot: {
        SqlitePreferenceStore store(file);
        for (const auto& [key, value] : c.stored) {
            std::visit(
                [&, &key = key](const auto& v) {
                    using V = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<V, int32_t>) {
                        store.SetInt(key, v);
                    } else if constexpr (std::is_same_v<V, float>) {
                        store.SetFloat(key, v);
                    } else {
                        store.SetString(key, v);
                    }
                },
                value);
        }
        ASSERT_TRUE(store.Save());
        break;
    }
    case File::Garbage:
        folder.Write(SqlitePreferenceStore::FILE_NAME, std::string(3000, 'z'));
        break;
    case File::Folder:
        std::filesystem::create_directory(file);
        break;
    }
    // The player owns the data folder; a file from a run as root stays root's, readable by all.
    if (c.asPlayer) {
        ASSERT_EQ(chown(folder.Path().c_str(), ::Testing::ChildProcess::UNPRIVILEGED_ID,
                        ::Testing::ChildProcess::UNPRIVILEGED_ID),
                  0);
        if (c.file != File::OwnedByRoot && std::filesystem::exists(file)) {
            ASSERT_EQ(
                chown(file.c_str(), ::Testing::ChildProcess::UNPRIVILEGED_ID, ::Testing::ChildProcess::UNPRIVILEGED_ID),
                0);
        }
    }
}

size_t AsideCount(const std::filesystem::path& folder) {
    const std::string prefix = std::string(SqlitePreferenceStore::FILE_NAME) + SqlitePreferenceStore::CORRUPT_SUFFIX;
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        count += entry.path().filename().string().starts_with(prefix) ? 1 : 0;
    }
    return count;
}

std::string Describe(const std::optional<PreferenceValue>& value) {
    if (!value) {
        return "absent";
    }
    if (const float* real = std::get_if<float>(&*value)) {
        return (std::signbit(*real) ? "float -" : "float ") + std::to_string(std::fabs(*real));
    }
    if (const int32_t* number = std::get_if<int32_t>(&*value)) {
        return "integer " + std::to_string(*number);
    }
    return "text \"" + std::get<std::string>(*value) + "\"";
}

TEST(PlayerStoreTest, ProgressSurvivesFilesThatCannotBeWrittenAndValuesOfAnotherKind) {
    const PreferenceValue nan = NOT_A_NUMBER;
    // A table reads best a row to a line; the formatter would give every field a line of its own.
    // clang-format off
    const Case cases[] = {
        // what, file, stored, asPlayer, noRoom, action,
        //     level, saves, line, pending, key, after, movedAside
        {"a sound file of the player's", File::Sound, {{"Level", 12}}, true, false, Action::None,
            12, true, "", false, "Level", 12, false},
        {"a file left read-only by a run as root", File::OwnedByRoot, {{"Level", 12}}, true, false, Action::None,
            12, false, "cannot write", false, "Level", 12, false},
        {"no room on the disk", File::Sound, {{"Level", 12}}, false, true, Action::None,
            12, false, "cannot write", false, "Level", 12, false},
        {"a file that is no database", File::Garbage, {}, false, false, Action::None,
            0, true, "is damaged", false, "Level", 0, true},
        {"a folder where the file should be", File::Folder, {}, false, false, Action::None,
            0, false, "cannot use", true, "Level", std::nullopt, false},
        {"Level stored as the float 12.0", File::Sound, {{"Level", 12.f}}, false, false, Action::None,
            12, true, "", false, "Level", 12, false},
        {"Level stored as the text \"12\"", File::Sound, {{"Level", "12"}}, false, false, Action::None,
            12, true, "", false, "Level", 12, false},
        {"Level stored as NULL", File::Sound, {{"Level", nan}}, false, false, Action::None,
            0, true, "couldn't read key \"Level\" as an integer (it holds a float)", false, "Level", nan, false},
        {"Level stored as other text, until the game sets it", File::Sound, {{"Level", "twelve"}}, false, false,
            Action::GameSetsLevel5,
            0, true, "couldn't read key \"Level\" as an integer (it holds a text)", false, "Level", 5, false},
        {"-0.0 replaces 0.0", File::Sound, {{"Volume", 0.f}}, false, false, Action::StoreMinusZeroVolume,
            0, true, "", true, "Volume", -0.f, false},
        {"a NaN set again is no change", File::Sound, {{"Volume", nan}}, false, false, Action::StoreNaNVolume,
            0, true, "", false, "Volume", nan, false},
    };
    // clang-format on
    int skipped = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.asPlayer && !::Testing::ChildProcess::CanDropPrivileges()) {
            ++skipped;
            continue;
        }
        ::Testing::TempDirectory folder;
        const std::filesystem::path file = folder / SqlitePreferenceStore::FILE_NAME;
        Prepare(c, folder, file);
        const std::string output = ::Testing::ChildProcess::Run(
            [&] { return Session(file, c.action); },
            {.unprivileged = c.asPlayer, .fileSizeLimit = c.noRoom ? std::optional<long>(0) : std::nullopt});

        std::istringstream lines(output);
        int level = -1;
        bool saves = false;
        bool pending = false;
        lines >> level >> saves >> pending;
        lines.ignore();
        std::vector<std::string> errors;
        for (std::string line; std::getline(lines, line);) {
            errors.push_back(line);
        }
        EXPECT_EQ(level, c.level);
        EXPECT_EQ(saves, c.saves);
        EXPECT_EQ(pending, c.pending);
        if (*c.line) {
            EXPECT_EQ(errors.size(), 1u) << output;
            EXPECT_TRUE(!errors.empty() && errors[0].find(c.line) != std::string::npos) << output;
        } else {
            EXPECT_TRUE(errors.empty()) << output;
        }
        EXPECT_EQ(AsideCount(folder.Path()), c.movedAside ? 1u : 0u);

        Engine::LogCapture quiet;
        const std::optional<PreferenceValue> after = SqlitePreferenceStore(file).GetValue(c.key);
        EXPECT_EQ(after.has_value(), c.after.has_value());
        if (after && c.after) {
            EXPECT_TRUE(Engine::IsSamePreference(*after, *c.after)) << Describe(after) << " for " << Describe(c.after);
        }
    }
    if (skipped > 0) {
        GTEST_SKIP() << skipped << " cases need root, to run the session as another user";
    }
}

} // namespace
