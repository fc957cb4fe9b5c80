#include "game/data_containers/LevelLibrary.h"

#include "engine/core/Logger.h"

#include "game/data_containers/LevelFile.h"

namespace Quillmoor::DataContainers {

LevelLibrary LevelLibrary::Load(const std::filesystem::path& folder, const std::vector<std::string>& files) {
    LevelLibrary library;
    for (const std::string& file : files) {
        std::string error;
        if (auto level = LevelFile::Load(folder / file, error)) {
            library._levels.push_back(std::move(*level));
        } else {
            Engine::Logger::Error(error);
        }
    }
    return library;
}

LevelLibrary LevelLibrary::Of(std::vector<LevelDescription> levels) {
    LevelLibrary library;
    library._levels = std::move(levels);
    return library;
}

} // namespace Quillmoor::DataContainers
