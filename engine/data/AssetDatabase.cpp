/*
 * Loads assets along one path: LoadFolder lists and sorts the files, LoadFile reads each one's
 * text, and LoadText parses it, has Build create and fill the asset, refuses duplicates and stores
 * the result. A step that fails logs the origin with the reason and gives null, so the folder loop
 * carries on with the next file. The database owns its assets, and callers get plain pointers.
 */
#include "engine/data/AssetDatabase.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Format.h"
#include "engine/core/Logger.h"
#include "engine/data/AssetTypes.h"
#include "engine/data/CurrentInstance.h"
#include "engine/data/JsonFields.h"
#include "engine/data/JsonReader.h"
#include "engine/data/TextFile.h"

namespace Engine {

namespace {

constexpr const char* LOG_PREFIX = "[AssetDatabase]: ";
constexpr const char* ASSET_EXTENSION = ".json";

using Slot = CurrentInstance<AssetDatabase>;

void ReportProblem(const std::string& origin, const std::string& problem) {
    Logger::Error(LOG_PREFIX + origin + ": " + problem);
}

// Uses the error_code forms so that a file system error does not throw. An error while stepping
// ends the walk and is logged, but the files found before it are still returned.
std::vector<std::filesystem::path> AssetFilesUnder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    const auto options = std::filesystem::directory_options::skip_permission_denied;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, options, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // The extension must match exactly, so "oak.JSON" is passed over.
        if (it->is_regular_file(error) && it->path().extension() == ASSET_EXTENSION) {
            files.push_back(it->path());
        }
    }
    if (error) {
        ReportProblem(folder.string(), "cannot list the folder (" + error.message() + ")");
    }
    // Directory order is unspecified. Sorting fixes the load order, which decides what FindFirst
    // returns and which of two duplicates is kept.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

AssetDatabase& AssetDatabase::Current() {
    return Slot::Get();
}

void AssetDatabase::SetCurrent(std::unique_ptr<AssetDatabase> database) {
    Slot::Set(std::move(database));
}

size_t AssetDatabase::LoadFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // With the error_code form a missing or unreadable folder simply gives false instead of
    // throwing.
    if (!std::filesystem::is_directory(folder, error)) {
        ReportProblem(folder.string(), "no such asset folder");
        return 0;
    }
    size_t loaded = 0;
    for (const std::filesystem::path& file : AssetFilesUnder(folder)) {
        loaded += LoadFile(file) ? 1 : 0;
    }
    return loaded;
}

Asset* AssetDatabase::LoadFile(const std::filesystem::path& file) {
    std::string error;
    const std::optional<std::string> text = TextFile::Read(file, TextFile::MAX_ASSET_BYTES, error);
    if (!text) {
        ReportProblem(file.string(), error);
        return nullptr;
    }
    // The file path becomes the origin, which serves for error lines, the default name and the
    // source path.
    return LoadText(*text, file.string());
}

Asset* AssetDatabase::LoadText(std::string_view text, const std::string& origin) {
    JsonParseError parseError;
    const std::optional<nlohmann::json> json = JsonReader::Parse(text, parseError);
    if (!json) {
        ReportProblem(origin, Format("malformed JSON at byte {0}: {1}", parseError.byte, parseError.reason));
        return nullptr;
    }
    std::unique_ptr<Asset> asset = Build(*json, origin);
    if (!asset) {
        return nullptr;
    }
    // Checked before storing, so the asset loaded first stays and the newcomer is dropped. Only
    // type and name together must be unique: assets of two types may share a name.
    if (const Asset* same = FindSame(*asset)) {
        ReportProblem(origin, Format("a {0} named \"{1}\" is already loaded from {2}", asset->GetAssetType(),
                                     asset->GetName(), same->GetSourcePath()));
        return nullptr;
    }
    _assets.push_back(std::move(asset));
    // The pointer refers to the asset itself, not to the vector's element, so it stays valid when
    // later loads make the vector grow.
    return _assets.back().get();
}

std::unique_ptr<Asset> AssetDatabase::Build(const nlohmann::json& json, const std::string& origin) const {
    const auto type = json.is_object() ? json.find("type") : json.end();
    // The order of the tests matters: the type is looked at only once the value is known to be an
    // object that has the field.
    if (!json.is_object() || type == json.end() || !type->is_string()) {
        ReportProblem(origin, "an asset file holds one JSON object with a \"type\" string naming its class");
        return nullptr;
    }
    // A reference into the JSON, not a copy, so it is valid only while the caller's JSON lives.
    const std::string& typeName = type->get_ref<const std::string&>();
    std::unique_ptr<Asset> asset = AssetTypes::Create(typeName);
    if (!asset) {
        ReportProblem(origin, Format("unknown asset type \"{0}\"", typeName));
        return nullptr;
    }
    try {
        const JsonFields fields(json);
        // The name is set before ReadFields, so a subclass can already use it there. Without a
        // "name" field, "assets/trees/oak.json" is called "oak".
        asset->SetName(fields.GetOr<std::string>("name", std::filesystem::path(origin).stem().string()));
        asset->ReadFields(fields);
        // A misspelt field would otherwise be ignored and its default used without a word.
        fields.RefuseUnknownFields({"type"});
    } catch (const std::exception& failure) {
        // Field errors name their field; anything else an asset class throws is reported alike.
        ReportProblem(origin, Format("{0}: {1}", typeName, JsonReader::Reason(failure)));
        // The half-filled asset is freed here with its unique_ptr and never reaches the list.
        return nullptr;
    }
    // Set only once all fields were read, so both strings are still empty while ReadFields runs.
    asset->_assetType = typeName;
    asset->_sourcePath = origin;
    return asset;
}

const Asset* AssetDatabase::FindSame(const Asset& asset) const {
    for (const auto& loaded : _assets) {
        // A destroyed asset stays in the list but no longer counts, so its type and name can be
        // loaded again.
        if (loaded->IsAlive() && loaded->GetAssetType() == asset.GetAssetType() &&
            loaded->GetName() == asset.GetName()) {
            return loaded.get();
        }
    }
    return nullptr;
}

} // namespace Engine
