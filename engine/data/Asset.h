// Base of configuration assets: data objects authored as JSON files, loaded once at start by the
// asset database and only read afterwards. A subclass reads its own fields and is registered
// under a type name with `AssetTypes`; each file names that type in its "type" field.
#pragma once

#include <string>

#include "engine/core/Object.h"

namespace Engine {

class JsonFields;

class Asset : public Object {
public:
    /// The type name the asset's file gave, as registered with `AssetTypes`.
    const std::string& GetAssetType() const { return _assetType; }
    /// Where the asset came from: its file, or the origin given to `AssetDatabase::LoadText`.
    const std::string& GetSourcePath() const { return _sourcePath; }

protected:
    Asset() = default;

    /// Reads the asset's own fields (everything but "type" and "name"). Throws JsonFieldError
    /// for a field that is missing or of the wrong kind; the database reports it and drops the
    /// asset.
    virtual void ReadFields(const JsonFields& fields) = 0;

    /// Marks the asset destroyed; its memory belongs to the database and goes with it.
    void DestroyObject(bool immediate) override;

private:
    friend class AssetDatabase;

    std::string _assetType;
    std::string _sourcePath;
};

} // namespace Engine
