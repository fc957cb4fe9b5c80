/*
 * Keeps colours and floats in two separate lists that share the same lookup, overwrite and
 * fallback helpers. Setting a property replaces its existing entry or appends a new one, so a name
 * occurs at most once per list, though both lists may hold the same name.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace Engine {

namespace {

// `List` is a const or mutable list of (name, value) pairs.
template <class List> auto FindProperty(List& list, std::string_view name) {
    // Linear search by exact, case-sensitive name.
    return std::find_if(list.begin(), list.end(), [name](const auto& entry) { return entry.first == name; });
}

template <class V> void SetProperty(std::vector<std::pair<std::string, V>>& list, std::string_view name, V value) {
    if (auto found = FindProperty(list, name); found != list.end()) {
        found->second = value;
    } else {
        list.emplace_back(std::string(name), value);
    }
}

template <class V>
V GetProperty(const std::vector<std::pair<std::string, V>>& list, std::string_view name, V fallback) {
    auto found = FindProperty(list, name);
    return found != list.end() ? found->second : fallback;
}

} // namespace

bool Material::HasColor(std::string_view property) const {
    // Tells a missing colour from one stored as transparent black, which GetColor cannot.
    return FindProperty(_colors, property) != _colors.end();
}
Color Material::GetColor(std::string_view property) const {
    return GetProperty(_colors, property, Color::Clear());
}
void Material::SetColor(std::string_view property, Color color) {
    SetProperty(_colors, property, color);
}

bool Material::HasFloat(std::string_view property) const {
    return FindProperty(_floats, property) != _floats.end();
}
float Material::GetFloat(std::string_view property) const {
    return GetProperty(_floats, property, 0.f);
}
void Material::SetFloat(std::string_view property, float value) {
    SetProperty(_floats, property, value);
}

void Material::CopyPropertiesFrom(const Material& other) {
    // Whole lists are replaced, not merged: a property that `other` lacks is gone afterwards.
    _colors = other._colors;
    _floats = other._floats;
}

} // namespace Engine
