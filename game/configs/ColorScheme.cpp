/*
 * Turns a scheme's JSON into settings, a list of material names, the changes to make to them and
 * the scheme's own materials. ReadFields drives the load: ReadEach walks the two arrays of
 * objects, handing each element to ReadChange or ReadMaterial, and Validate then reconciles names
 * with changes. Malformed input throws a JsonFieldError, while a repeated material name is only
 * logged. FindMaterial later resolves names against the materials built here before it asks the
 * shared library.
 */
#include "game/configs/ColorScheme.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Logger.h"
#include "engine/data/JsonFieldError.h"
#include "engine/data/JsonFields.h"
#include "engine/render/MaterialLibrary.h"

#include "game/configs/ConfigFields.h"

namespace Quillmoor::Configs {

namespace {

/// {"Name": …, "Shader": …, "Colors": {"_Color": [r, g, b, a]}, "Floats": {"_Glow": 0.5}}
std::shared_ptr<Engine::Material> ReadMaterial(const Engine::JsonFields& entry) {
    auto material = std::make_shared<Engine::Material>(
        entry.GetOr<std::string>("Shader", Engine::Material::DEFAULT_SHADER), entry.Get<std::string>("Name"));
    // ColorOr looks a colour up by field name, so each one is wrapped in a one-field object to
    // reuse its check for four numbers.
    const auto colors = entry.GetOr<nlohmann::json>("Colors", nlohmann::json::object());
    for (const auto& [property, value] : colors.items()) {
        const nlohmann::json wrapped = {{property, value}};
        material->SetColor(property, ConfigFields::ColorOr(Engine::JsonFields(wrapped), property, {}));
    }
    const auto floats = entry.GetOr<nlohmann::json>("Floats", nlohmann::json::object());
    for (const auto& [property, value] : floats.items()) {
        // The prefix makes an error name the full place, such as "Floats._Glow".
        material->SetFloat(property, Engine::JsonFields::Convert<float>(value, "Floats." + property));
    }
    return material;
}

MaterialChange ReadChange(const Engine::JsonFields& entry) {
    MaterialChange change;
    change.TargetMaterial = entry.GetOr<std::string>("TargetMaterial", "");
    change.MaterialVariant = entry.GetOr<std::string>("MaterialVariant", "");
    change.MainColor = ConfigFields::ColorOr(entry, "MainColor", change.MainColor);
    change.EmmisionColor = ConfigFields::ColorOr(entry, "EmmisionColor", change.EmmisionColor);
    return change;
}

/// Reads every element of the array `field` with `read`, naming the element in any error.
template <class Read> auto ReadEach(const Engine::JsonFields& fields, const char* field, Read read) {
    // The element type follows from what `read` returns, so one loop serves both changes and
    // materials.
    std::vector<decltype(read(std::declval<const Engine::JsonFields&>()))> items;
    const auto array = fields.GetOr<nlohmann::json>(field, nlohmann::json::array());
    if (!array.is_array()) {
        throw Engine::JsonFieldError(field, "must be an array");
    }
    for (size_t i = 0; i < array.size(); ++i) {
        try {
            const Engine::JsonFields entry(array[i]);
            items.push_back(read(entry));
            // Inside the try, so that a JsonFieldError raised here also gets the element's
            // position.
            entry.RefuseUnknownFields();
        } catch (const Engine::JsonFieldError& failure) {
            // The index counts from zero: a bad third entry of SchemeColors is reported under
            // "SchemeColors[2]".
            throw failure.Within(std::string(field) + "[" + std::to_string(i) + "]");
        }
    }
    return items;
}

} // namespace

// Own materials are searched first, so one that shares its name with a library material hides it
// for this scheme. If two own materials share a name, the earlier one in the file wins.
std::shared_ptr<Engine::Material> ColorScheme::FindMaterial(const std::string& name) const {
    for (const auto& own : _ownMaterials) {
        if (own->GetName() == name) {
            return own;
        }
    }
    return Engine::MaterialLibrary::Find(name);
}

void ColorScheme::ReadFields(const Engine::JsonFields& fields) {
    if (fields.Has("AssociatedSchemeInEnum")) {
        const auto key = fields.Get<std::string>("AssociatedSchemeInEnum");
        const std::optional<Components::ColorSchemes> scheme = Components::COLOR_SCHEMES_NAMES.Parse(key);
        if (!scheme) {
            // An unknown key stops the load with the list of valid choices; only an absent key
            // keeps the current value.
            throw Engine::JsonFieldError("AssociatedSchemeInEnum",
                                         "must be " + Components::COLOR_SCHEMES_NAMES.Choices());
        }
        AssociatedSchemeInEnum = *scheme;
    }
    ChangeSkyboxMaterial = fields.GetOr("ChangeSkyboxMaterial", ChangeSkyboxMaterial);
    SchemeSkyboxMaterial = fields.GetOr("SchemeSkyboxMaterial", SchemeSkyboxMaterial);
    ChangeFogColor = fields.GetOr("ChangeFogColor", ChangeFogColor);
    FogColor = ConfigFields::ColorOr(fields, "FogColor", FogColor);
    ColoredMaterialsList = fields.GetOr("ColoredMaterialsList", ColoredMaterialsList);
    SchemeColors = ReadEach(fields, "SchemeColors", ReadChange);
    _ownMaterials = ReadEach(fields, "Materials", ReadMaterial);
    // Must come last, since it compares ColoredMaterialsList with SchemeColors and needs both as
    // read.
    Validate();
}

// Works in three steps: clean the name list, keep the first change of each listed name, then add a
// default change for each name left without one. With names [A, B, A] and changes for [B, X, B],
// the names become [A, B] and the changes [B, A].
void ColorScheme::Validate() {
    // Empty names go first: a change read without a TargetMaterial has an empty one, and would
    // otherwise match an empty entry in the list.
    std::erase_if(ColoredMaterialsList, [](const std::string& name) { return name.empty(); });
    // One cache entry per material: a second listing would cache the first change's result and
    // restore it as the material's own state, so only the first listing is kept.
    std::vector<std::string> listed;
    for (std::string& name : ColoredMaterialsList) {
        if (std::find(listed.begin(), listed.end(), name) != listed.end()) {
            Engine::Logger::Error("[ColorScheme]: " + GetName() + " lists the material '" + name +
                                  "' more than once; only the first listing is used");
        } else {
            listed.push_back(std::move(name));
        }
    }
    ColoredMaterialsList = std::move(listed);
    std::vector<MaterialChange> changes;
    for (MaterialChange& change : SchemeColors) {
        const bool isListed = std::find(ColoredMaterialsList.begin(), ColoredMaterialsList.end(),
                                        change.TargetMaterial) != ColoredMaterialsList.end();
        // Compares with the changes kept so far, so a later duplicate is dropped without a log
        // line.
        const bool isFirst = std::none_of(changes.begin(), changes.end(), [&change](const MaterialChange& kept) {
            return kept.TargetMaterial == change.TargetMaterial;
        });
        if (isListed && isFirst) {
            changes.push_back(std::move(change));
        }
    }
    // Added changes go after those from the file, so the two lists can differ in order; match them
    // by TargetMaterial, not by index.
    for (const std::string& name : ColoredMaterialsList) {
        if (std::none_of(changes.begin(), changes.end(),
                         [&name](const MaterialChange& change) { return change.TargetMaterial == name; })) {
            MaterialChange added;
            added.TargetMaterial = name;
            changes.push_back(std::move(added));
        }
    }
    SchemeColors = std::move(changes);
}

} // namespace Quillmoor::Configs
