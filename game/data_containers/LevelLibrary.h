// The playable levels of a run: the level files a LevelsConfig lists, read from the levels folder
// in playing order. A file that is refused (a name that leads outside the folder, no regular file,
// too large, bad content) is reported with its reason and left out; the game goes on with the
// others.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Template.h"

#include "game/data_containers/LevelDescription.h"
#include "game/data_containers/LevelTemplate.h"

namespace Quillmoor::DataContainers {

class LevelLibrary {
public:
    /// Reads each of `files` from `folder`; logs one error per refused file.
    static LevelLibrary Load(const std::filesystem::path& folder, const std::vector<std::string>& files);
    /// Where the level `name` lies in `folder`; nothing when the name is absolute, climbs out with
    /// "..", or leads out of the folder through a link.
    static std::optional<std::filesystem::path> PathInFolder(const std::filesystem::path& folder,
                                                             const std::string& name);
    /// A library of levels already read (tools and tests).
    static LevelLibrary Of(std::vector<LevelDescription> levels);

    const std::vector<LevelDescription>& Levels() const { return _levels; }
    size_t Count() const { return _levels.size(); }
    /// A template for level `index` with the given element parts.
    Engine::Template MakeTemplate(size_t index, const LevelParts& parts = {}) const {
        return LevelTemplate::Make(_levels.at(index), parts);
    }

private:
    std::vector<LevelDescription> _levels;
};

} // namespace Quillmoor::DataContainers
