// Every configuration asset of the run, loaded from the JSON files of one folder at start, and
// found afterwards by class and name. A file that cannot become an asset is reported with its
// path and the reason, and loading goes on without it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/Asset.h"

namespace Engine {

class AssetDatabase {
public:
    /// The folder the game loads when the command line names no other.
    static constexpr const char* DEFAULT_FOLDER = "assets";

    /// The database of this run; empty in every new runtime until the application loads it.
    static AssetDatabase& Current();
    static void SetCurrent(std::unique_ptr<AssetDatabase> database);

    /// Loads every ".json" file in `folder` and its subfolders, in path order. Returns how many
    /// assets were added.
    size_t LoadFolder(const std::filesystem::path& folder);
    /// Loads one file; null when it was reported as unusable.
    Asset* LoadFile(const std::filesystem::path& file);
    /// Loads one asset from JSON text; `origin` names it in error lines, and its stem is the
    /// asset's name when the text gives none.
    Asset* LoadText(std::string_view text, const std::string& origin);

    /// The asset of class T (or a subclass) called `name`; null when none is loaded.
    template <class T> T* Find(std::string_view name) const;
    /// Every loaded asset of class T (or a subclass), in load order.
    template <class T> std::vector<T*> FindAll() const;
    /// The first loaded asset of class T (or a subclass); null when none is loaded.
    template <class T> T* FindFirst() const;

private:
    /// Builds the asset `json` describes, or reports why it cannot and gives null.
    std::unique_ptr<Asset> Build(const nlohmann::json& json, const std::string& origin) const;
    /// An asset already loaded with the type and name of `asset`.
    const Asset* FindSame(const Asset& asset) const;

    std::vector<std::unique_ptr<Asset>> _assets;
};

template <class T> T* AssetDatabase::Find(std::string_view name) const {
    for (const auto& asset : _assets) {
        if (auto* typed = dynamic_cast<T*>(asset.get()); typed && typed->IsAlive() && typed->GetName() == name) {
            return typed;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> AssetDatabase::FindAll() const {
    std::vector<T*> found;
    for (const auto& asset : _assets) {
        if (auto* typed = dynamic_cast<T*>(asset.get()); typed && typed->IsAlive()) {
            found.push_back(typed);
        }
    }
    return found;
}

template <class T> T* AssetDatabase::FindFirst() const {
    for (const auto& asset : _assets) {
        if (auto* typed = dynamic_cast<T*>(asset.get()); typed && typed->IsAlive()) {
            return typed;
        }
    }
    return nullptr;
}

} // namespace Engine
